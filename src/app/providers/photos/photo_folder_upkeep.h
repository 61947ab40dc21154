#pragma once

#include "state/state.h"

#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace velto {

// Keeps the photo folder to the files some photo needs; kept for its effect from the program's
// start, its state counting the sweeps done.
// - At its first build, the day photos' files that no photo row names (the device's rows, and
//   the signed-in account's once they are read), written longer ago than strayAge, go, with what
//   torn writes left: what an attach or a removal cut off by the program's end left behind. So do
//   the pictures chosen in the settings that no stored setting names, by the same age: what a
//   replaced picture or a save that failed left behind.
// - When the account signs out, every file of the account's photos goes at once, so that the
//   next person at this computer finds none of it; the files of the device's own photos stay.
// A sweep whose rows cannot be read removes nothing; one whose settings cannot be read leaves the
// settings' pictures.
class PhotoFolderUpkeep final : public state::Notifier<int>
{
public:
    // Younger files may belong to an attach or a download under way.
    static constexpr std::chrono::minutes strayAge{10};

    int build(state::Ref &ref) override;

private:
    [[nodiscard]] QCoro::Task<> sweep(std::optional<QDateTime> writtenBefore, quint64 build);

    std::optional<QString> m_userId;
    quint64 m_builds = 0;
    int m_sweeps = 0;
};

extern const state::NotifierProvider<PhotoFolderUpkeep> photoFolderUpkeepProvider;

} // namespace velto

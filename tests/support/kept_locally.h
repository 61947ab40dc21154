#pragma once

#include <QString>

// What a device kept without an account, written into its local store before a test starts the
// program or builds an importer.
namespace velto::test {

struct KeptLocally {
    int events = 0;
    int memos = 0;
    // Each with a picture in the photo folder of the application data folder.
    int photos = 0;
    // A colour theme of the device's own, which is copied but not counted.
    bool ownTheme = false;

    [[nodiscard]] int counted() const { return events + memos + photos; }
};

// Writes `kept` into the local store in `folder` and closes it.
void keepLocally(const QString &folder, const KeptLocally &kept);

} // namespace velto::test

#pragma once

#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// The platform's picture chooser: several pictures at once, in the order it gives them; an empty
// list when the user cancels. The desktop host provides the one that runs.
class ImagePicker
{
public:
    virtual ~ImagePicker() = default;
    [[nodiscard]] virtual QCoro::Task<QStringList> pickMultiImage() = 0;
};

// What the screens ask for pictures: the attach sheet, the capture screen, the settings.
class PhotoPicker
{
public:
    virtual ~PhotoPicker() = default;
    // Full paths; empty when the user cancels. A failure of the chooser reaches the caller.
    [[nodiscard]] virtual QCoro::Task<QStringList> pickFromLibrary() = 0;
};

// The photo picker over a handle of the platform's chooser made for it.
class ImagePickerSource : public PhotoPicker
{
public:
    explicit ImagePickerSource(std::unique_ptr<ImagePicker> picker) : m_picker(std::move(picker)) {}

    [[nodiscard]] QCoro::Task<QStringList> pickFromLibrary() override { return m_picker->pickMultiImage(); }

private:
    std::unique_ptr<ImagePicker> m_picker;
};

} // namespace velto

#pragma once

#include <QString>

namespace velto {

// A new photo's file name: a random UUID (version 4, canonical text) and ".jpg". The same name
// is used in the photo folder and in the storage bucket.
[[nodiscard]] QString newPhotoFileName();

// The thumbnail beside a photo: "t_" and the photo's file name.
[[nodiscard]] QString thumbFileName(const QString &fileName);

// Whether a file name is of a form the program writes: a photo ("<uuid>.jpg"), its thumbnail
// ("t_<uuid>.jpg"), or a picture of the settings ("cal_bg_<digits>.jpg",
// "wphoto_<kind>_<digits>.jpg", "chat_bg_<digits>.jpg"). Names come from backend rows and
// preference files, so anything else (a path, "../x", an empty text) is treated as missing and
// never reaches the file system or another user's storage.
[[nodiscard]] bool isPhotoFileName(const QString &name);

// Whether a file name is that of a day photo or its thumbnail, the files an attach or a download
// writes: "<uuid>.jpg" or "t_<uuid>.jpg".
[[nodiscard]] bool isDayPhotoFileName(const QString &name);

// Whether a file name is that of a picture chosen in the settings: "cal_bg_<digits>.jpg",
// "wphoto_<kind>_<digits>.jpg" or "chat_bg_<digits>.jpg".
[[nodiscard]] bool isSettingsPictureFileName(const QString &name);

} // namespace velto

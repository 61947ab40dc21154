#pragma once

#include "data/photos/photo_store.h"
#include "data/photos/remote_files.h"
#include "images/image_processor.h"
#include "services/photos/local_importer.h"
#include "services/photos/photo_service.h"
#include "services/photos/setting_pictures.h"
#include "services/system/photo_picker.h"
#include "services/system/system_sharers.h"
#include "state/state.h"

#include <QString>

#include <memory>
#include <variant>

// The photo pipeline, the system adapters and the importer. The backend-bound providers follow the
// signed-in user as the data providers do.
namespace velto {

// The platform's chooser and share facility; the start-up puts the host's here. Without them
// picking and sharing fail, and say so.
extern const state::Provider<SystemFacilities> systemFacilitiesProvider;

// The user's part of the file storage; none while nobody is signed in or without a backend.
extern const state::Provider<std::shared_ptr<RemoteFiles>> remoteFilesProvider;
extern const state::Provider<std::shared_ptr<PhotoStore>> photoStoreProvider;
// The photo folder's path, for the views that show files.
extern const state::AsyncProvider<QString> photoDirProvider;
extern const state::Provider<std::shared_ptr<ImageProcessor>> imageProcessorProvider;

extern const state::Provider<std::shared_ptr<PhotoPicker>> photoPickerProvider;
extern const state::Provider<std::shared_ptr<PhotoSharer>> photoSharerProvider;
extern const state::Provider<std::shared_ptr<TextSharer>> textSharerProvider;

// Without remote files it keeps photos on this device only.
extern const state::Provider<std::shared_ptr<PhotoService>> photoServiceProvider;

// The pictures the settings choose, taken in and settled with the setting that names them.
extern const state::Provider<std::shared_ptr<SettingPictures>> settingPicturesProvider;

// Grows each time the download wrote files, so that every view showing photo files reloads them.
class PhotoFilesVersionNotifier final : public state::Notifier<int>
{
public:
    int build(state::Ref &) override { return 0; }
    void bump() { setState(state() + 1); }
};

extern const state::NotifierProvider<PhotoFilesVersionNotifier> photoFilesVersionProvider;

// Kept for its effect: while somebody watches it and remote files exist, every photo list
// (the first one included) has its missing files fetched.
extern const state::Provider<std::monostate> photoDownloadProvider;

// None while nobody is signed in.
extern const state::Provider<std::shared_ptr<LocalImporter>> localImporterProvider;

} // namespace velto

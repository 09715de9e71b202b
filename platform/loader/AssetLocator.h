#pragma once

#include <QString>
#include <QUrl>

namespace vexa::platform {

// Where an address may be loaded from. Relative addresses name files of the assets folder (a leading
// "/" or "assets/" is the folder itself); http and https go to the network. Everything else is
// refused: file: and other schemes, and paths that climb out of the assets folder, because many
// addresses are built from what the server sends.
class AssetLocator {
public:
    enum class Kind { Network, Local, Refused };
    struct Resolved {
        Kind kind = Kind::Refused;
        QUrl url;          // Network: the address to fetch
        QString localPath; // Local: the absolute path inside the assets folder
        QString reason;    // Refused: why
    };

    // VEXA_ASSETS when set, else the installed assets (share/vexa-client under the executable's prefix,
    // or an "assets" folder beside the executable), else the sources' folder the build names.
    static QString assetsDir();
    // Tests point the locator at a fixture folder; an empty text restores the default.
    static void setAssetsDirOverride(const QString& dir);

    static Resolved resolve(const QString& address);
};

} // namespace vexa::platform

// The one place where Orvik keeps what the user chose between runs (the palette, the recent
// files and the last folder): ~/.config/Orvik/Orvik.conf on this platform. Window tests run
// with QStandardPaths' test mode on, so they never touch the user's own file.
#pragma once

#include <QSettings>
#include <memory>

namespace orvik {

inline std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvik"),
                                       QStringLiteral("Orvik"));
}

}  // namespace orvik

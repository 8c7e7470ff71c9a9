#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // The tests need no display, and never touch the user's own profile.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir profile;
    qputenv("XDG_RUNTIME_DIR", profile.path().toLocal8Bit());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.path());

    const QApplication application(argc, argv);
    QApplication::setOrganizationName("Pelmo tests");
    return RUN_ALL_TESTS();
}

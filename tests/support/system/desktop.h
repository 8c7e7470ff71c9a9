#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace pelmo::test {

/// Asks again and again until the condition holds. False when it still does not after a time that
/// is ample even on a busy machine.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
/// The same for something without which the test cannot go on: it throws instead.
void Await(const QString& what, const std::function<bool()>& condition);

/// Smoothed edges come out a shade different at another place on the screen.
bool LookAlike(QRgb first, QRgb second);

/// An X server of its own, 1366 x 768 without a window manager, with a mouse and a keyboard.
/// Whatever goes wrong with it throws.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    /// What a program needs to open its windows here and to keep out of the user's own profile.
    QProcessEnvironment GetEnvironment() const;

    /// Counts the visible windows, among which are open menus and lists.
    qsizetype CountWindows() const;
    /// The visible windows whose titles match the regular expression.
    QStringList FindWindowIds(const QString& title) const;
    /// Gives a window the keyboard. False when it has gone.
    bool Focus(const QString& id) const;
    /// The place of the first of those windows.
    std::optional<QRect> FindWindow(const QString& title) const;
    /// Waits for that window and gives it the keyboard.
    QRect AwaitWindow(const QString& title) const;

    /// Keys by their X names, parted by blanks: "alt+o s".
    void PressKeys(const QString& keys) const;
    void Type(const QString& text) const;
    void MouseDown(QPoint point) const;
    void MouseUp() const;
    void Click(QPoint point) const;

    /// The frame buffer itself, which changes as the programs draw.
    const QImage& GetScreen() const { return m_screen; }
    QImage Grab() const;

private:
    /// Its output; nothing when it fails.
    std::optional<QString> TryXdotool(const QStringList& arguments) const;
    void Xdotool(const QStringList& arguments) const;

    QTemporaryDir m_folder; ///< holds the frame buffer and the profile
    QProcess m_server;
    QString m_display;
    QFile m_frameBuffer{m_folder.filePath("Xvfb_screen0")};
    QImage m_screen;
};

} // namespace pelmo::test

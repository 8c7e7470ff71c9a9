#include "ui/widgets/message_box.h"

#include "platform/text.h"

#include <QFontDatabase>
#include <QGridLayout>

namespace pelmo {

namespace {

/// Keeps the box wide enough for the window's frame to write the title in full, in bold as many
/// frames do, beside an icon and three buttons.
void MakeRoomForTitle(QMessageBox& box)
{
    // The box fixes its size from its layout each time it is shown, so a minimum width would not
    // hold. One that is not laid out in a grid keeps the width that Qt gives it.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 5 * metrics.height();
    layout->addItem(new QSpacerItem(width, 0), layout->rowCount(), 0, 1, layout->columnCount());
}

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, kProgramTitle, text, buttons, parent ? parent->window() : nullptr);
    // Messages quote descriptions and names, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    MakeRoomForTitle(box);
    return box.exec();
}

} // namespace

void ShowInformation(QWidget* parent, std::string_view text)
{
    Show(parent, QMessageBox::Information, FromGbk(text), QMessageBox::Ok);
}

void ShowError(QWidget* parent, std::string_view text)
{
    Show(parent, QMessageBox::Warning, FromGbk(text), QMessageBox::Ok);
}

bool Attempt(QWidget* parent, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const Error& error) {
        ShowError(parent, error.what());
        return false;
    }
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& question,
                                QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    return static_cast<QMessageBox::StandardButton>(Show(parent, icon, question, buttons));
}

bool Confirm(QWidget* parent, const QString& question, QMessageBox::Icon icon)
{
    return Ask(parent, question, QMessageBox::Yes | QMessageBox::No, icon) == QMessageBox::Yes;
}

} // namespace pelmo

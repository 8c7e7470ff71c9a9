#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

/// The width of the message box that the action opens, which is then closed.
int WidthOfBox(const std::function<void()>& open)
{
    int width = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(QMessageBox::No);
        }
    });
    timer.start(1);
    open();
    return width;
}

} // namespace

TEST(MessageBox, IsWideEnoughForItsTitleOverAShortMessage)
{
    // The window's frame writes the title, often in bold, beside an icon and three buttons, for
    // which a hundred pixels are plenty.
    constexpr int kRoomForIconAndButtons = 100;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(kProgramTitle) + kRoomForIconAndButtons;

    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"information", [] { ShowInformation(nullptr, "."); }},
        {"error", [] { ShowError(nullptr, "?"); }},
        {"question", [] { Confirm(nullptr, "?"); }},
    };
    for (const auto& [kind, open] : boxes)
        EXPECT_GE(WidthOfBox(open), needed) << kind;
}

} // namespace pelmo::test

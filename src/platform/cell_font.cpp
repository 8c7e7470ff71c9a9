#include "platform/cell_font.h"

#include <QFontMetricsF>
#include <QTransform>

namespace pelmo {

namespace {

/// Outlines are taken at this size and scaled, so a text looks the same at every zoom.
constexpr int kEm = 128;

QFont PanelFont(bool wide)
{
    QFont font;
    font.setFamilies(wide ? QStringList{"SimHei", "WenQuanYi Micro Hei"}
                          : QStringList{"Courier New", "Liberation Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setBold(!wide);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kEm);
    return font;
}

} // namespace

QPainterPath CellGlyph(const QString& character, bool wide)
{
    constexpr double kLineHeight = 1.08 * kEm;
    const double ascent = (wide ? 0.88 : 0.83) * kEm;
    const QFont font = PanelFont(wide);

    // Greek letters and other narrow signs take two columns too. They are centred, not stretched.
    const double advance = QFontMetricsF(font).horizontalAdvance(character);
    const double cellWidth = std::max(advance, wide ? kEm : 1.0);

    QPainterPath glyph;
    glyph.setFillRule(Qt::WindingFill);
    glyph.addText((cellWidth - advance) / 2, ascent, font, character);
    return QTransform::fromScale(1 / cellWidth, 1 / kLineHeight).map(glyph);
}

} // namespace pelmo

#include "platform/cell_font.h"

#include <QFontMetricsF>
#include <QTransform>

#include <map>

namespace pelmo {

namespace {

/// Outlines are taken at this size and scaled, so a text looks the same at every zoom.
constexpr int kEm = 128;

struct Typeface
{
    QStringList families;
    double ascent; ///< from the top of the cell to the baseline, in ems
};

/// A text that is narrower than `leastWidth` is centred in the cell, not stretched over it.
QPainterPath FitToCell(const QString& text, const Typeface& typeface, double leastWidth)
{
    constexpr double kCellHeight = 1.08 * kEm;
    QFont font(typeface.families);
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kEm);

    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double cellWidth = std::max(advance, leastWidth);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText((cellWidth - advance) / 2, typeface.ascent * kEm, font, text);
    return QTransform::fromScale(1 / cellWidth, 1 / kCellHeight).map(outline);
}

QPainterPath MakeGlyph(const QString& character, bool wide)
{
    static const Typeface latin{{"Courier New", "Liberation Mono"}, 0.83};
    static const Typeface chinese{{"SimHei", "WenQuanYi Micro Hei"}, 0.88};
    if (!wide)
        return FitToCell(character, latin, kEm / 2.0);

    QPainterPath glyph = FitToCell(character, chinese, kEm);
    // The Chinese font has no outline for a few signs, degrees Celsius among them.
    if (glyph.isEmpty())
        return FitToCell(character.normalized(QString::NormalizationForm_KC), latin, kEm);
    return glyph;
}

} // namespace

QPainterPath CellGlyph(const QString& character, bool wide)
{
    // Taking an outline from the font costs far more than drawing it.
    thread_local std::map<std::pair<QString, bool>, QPainterPath> glyphs;
    const auto [entry, added] = glyphs.try_emplace({character, wide});
    if (added)
        entry->second = MakeGlyph(character, wide);
    return entry->second;
}

} // namespace pelmo

#include "CaptionFonts.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>
#include <QWidget>

GlyphCount CountGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    GlyphCount count;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            ++count.total;
            count.missing += glyph == 0 ? 1 : 0;
        }
    }
    return count;
}

std::vector<Caption> CaptionsOf(const QWidget& window) {
    std::vector<Caption> captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        captions.push_back({label->text(), label->font(), label->objectName()});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            captions.push_back({button->text(), button->font(), button->objectName()});
        }
    }
    return captions;
}

std::optional<std::string> MissingCaptionFontNotice(const std::vector<const QWidget*>& windows) {
    const std::string notice = "paraxial: no installed font can draw the Chinese captions; "
                               "install the Debian package fonts-wqy-microhei";
    // With no font at all Qt draws boxes that it does not count as missing glyphs; no
    // family then claims the writing system either.
    if (QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty()) {
        return notice;
    }
    for (const QWidget* window : windows) {
        for (const Caption& caption : CaptionsOf(*window)) {
            const GlyphCount glyphs = CountGlyphs(caption.text, caption.font);
            if (glyphs.missing > 0 || glyphs.total == 0) {
                return notice;
            }
        }
    }
    return std::nullopt;
}

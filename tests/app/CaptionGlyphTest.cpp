#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

namespace {

// Lays `text` out in `font` as a control would, fallback fonts included, and counts
// the glyphs no installed font could supply (glyph index 0, drawn as a box).
struct GlyphCount {
    int total = 0;
    int missing = 0;
};

GlyphCount countGlyphs(const QString& text, const QFont& font) {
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

struct Caption {
    QString text;
    QFont font;
    QString owner;
};

std::vector<Caption> captionsOf(const QWidget& window) {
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

TEST(CaptionGlyphs, ACharacterNoFontHasIsCountedAsMissing) {
    const GlyphCount count = countGlyphs(QString::fromUcs4(U"A\U0010FFFD"), QFont());
    EXPECT_EQ(count.missing, 1);
}

TEST_F(MainWindowTest, EveryChineseTextHasAGlyphForEachCharacter) {
    std::vector<Caption> captions = captionsOf(form());
    const std::vector<Caption> layoutCaptions = captionsOf(*Form2);
    captions.insert(captions.end(), layoutCaptions.begin(), layoutCaptions.end());
    for (const QComboBox* box : {static_cast<QComboBox*>(form().ComboBox1)}) {
        for (int item = 0; item < box->count(); ++item) {
            captions.push_back({box->itemText(item), box->font(), box->objectName()});
        }
    }
    ASSERT_GE(captions.size(), 35U);
    for (const Caption& caption : captions) {
        SCOPED_TRACE((caption.owner + ": " + caption.text).toStdString());
        const GlyphCount count = countGlyphs(caption.text, caption.font);
        EXPECT_GT(count.total, 0);
        EXPECT_EQ(count.missing, 0);
    }
}

} // namespace

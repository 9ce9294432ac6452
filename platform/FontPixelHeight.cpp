#include "FontPixelHeight.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* fontPixelHeightProperty = "fontPixelHeight";

void applyFontPixelHeight(QWidget& widget) {
    const QVariant height = widget.property(fontPixelHeightProperty);
    if (!height.isValid()) {
        return;
    }
    QFont font = widget.font();
    font.setPixelSize(height.toInt());
    widget.setFont(font);
}

} // namespace

void ApplyFontPixelHeights(QWidget& form) {
    applyFontPixelHeight(form);
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        applyFontPixelHeight(*widget);
    }
}

void ApplyFontPixelHeightOnChange(QWidget& widget, const QEvent& event) {
    if (event.type() == QEvent::DynamicPropertyChange &&
        static_cast<const QDynamicPropertyChangeEvent&>(event).propertyName() ==
            fontPixelHeightProperty) {
        applyFontPixelHeight(widget);
    }
}

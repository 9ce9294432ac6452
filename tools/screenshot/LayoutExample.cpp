#include "LayoutExample.h"

#include "app/Unit1.h"
#include "layout/Unit2.h"

#include <QString>

namespace {

struct EnteredSurface {
    const char* label;
    const char* radius;
    const char* distance;
    const char* medium;
};

// Distances are table units; the layout record scales them by 3. O_S-BSL7 and
// O_S-BSM16 are glass, AIR has the index 1 that draws no edge lines.
constexpr EnteredSurface FiveSurfaceLens[] = {
    {"第一面", "150", "10", "O_S-BSL7"},
    {"第二面", "300", "20", "AIR"},
    {"第三面", "-120", "5", "O_S-BSM16"},
    {"第四面", "-80", "15", "AIR"},
    {"第五面", "90", "", ""},
};

} // namespace

void EnterSurfaceThroughWindow(TForm1& form1, const char* label, const char* radius,
                               const char* distance, const char* medium) {
    form1.ComboBox1->setEditText(QString::fromUtf8(label));
    form1.Edit6->setText(QString::fromUtf8(radius));
    form1.Edit7->setText(QString::fromUtf8(distance));
    form1.ComboBox2->setEditText(QString::fromUtf8(medium));
    form1.Button5->click();
}

void DrawFiveSurfaceLayout(TForm1& form1, TForm2& form2) {
    form1.Button3->click();
    form1.Edit5->setText(QStringLiteral("5"));
    for (const EnteredSurface& surface : FiveSurfaceLens) {
        EnterSurfaceThroughWindow(form1, surface.label, surface.radius, surface.distance,
                                  surface.medium);
    }
    // The reverse trace leaves the table reversed; the layout command turns it back,
    // so the record holds the lens as entered.
    form1.Button2->click();
    form1.BitBtn1->click();
    form2.Button1->click();
    form2.Image1Click(form2.Image1);
}

#pragma once

#include "firstorder/ShownComparison.h"
#include "mainwindow/MainCommand.h"

#include <QObject>

#include <memory>

class QAction;
class TFirstOrderForm;
class TForm1;
class TForm2;
class TLensDocument;
struct LensAnalysis;

// The real rays a window's tab in front shows: those in three dimensions (the ray tab), and
// the real marginal and chief rays the aberrations are checked with (the aberration tab).
struct RaysInFront {
    bool traced = false;
    bool checked = false;
};

// Links the first-order window to the lens of the main window: follows every change of
// the lens, whether the window is showing or not (it keeps which lens each result box of
// `main` was computed for), and opens the window, made on first use, within the main
// window's screen, at the size and with the splitters it had when it was last closed
// (in this run or an earlier one). Only reads the main window's table and boxes; the
// window's imaging panel edits the lens's settings.
class TFirstOrderWindow : public QObject {
    Q_OBJECT

  public:
    TFirstOrderWindow(TForm1& main, TLensDocument& lens);
    ~TFirstOrderWindow() override;
    TFirstOrderWindow(const TFirstOrderWindow&) = delete;
    TFirstOrderWindow& operator=(const TFirstOrderWindow&) = delete;
    TFirstOrderWindow(TFirstOrderWindow&&) = delete;
    TFirstOrderWindow& operator=(TFirstOrderWindow&&) = delete;

    // Shows the window with the lens as it now stands.
    void Open();
    // The window once opened, else null.
    [[nodiscard]] TFirstOrderForm* Window() const { return window_.get(); }
    // An action "第一階資料 (First-order data)" that opens the window, for a menu.
    [[nodiscard]] QAction* OpenAction() const { return openAction_; }
    // Gives the open action (Ctrl+I) to the context menu of the layout window.
    void OfferInLayoutWindow(TForm2& layout) const;

  protected:
    // Keeps the window's size and splitters in the settings file when it is closed.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // Each time the window has been brought up to date with the lens.
    void Refreshed();

  private:
    void lensChanged(MainCommand command);
    // Which real rays the tab showing in the window needs.
    [[nodiscard]] RaysInFront raysInFront() const;
    void refresh(LensAnalysis analysis);

    TForm1& main_;
    TLensDocument& lens_;
    ShownComparison comparison_;
    std::unique_ptr<TFirstOrderForm> window_;
    QAction* openAction_;
};

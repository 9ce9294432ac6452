#pragma once

#include "EventGuard.h"
#include "FontPixelHeight.h"

#include <QAbstractButton>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

class QObject;

// A top-level window built from a form description. Its description's geometry is the
// window's outer bounds, title bar and borders included; the client area is what is
// left inside whatever frame the window system draws. Closing a window ends the program
// only when it is the application's main form (Qt's WA_QuitOnClose, which the
// application object clears on every other form).
class TForm : public QWidget {
    Q_OBJECT

  public:
    explicit TForm(QWidget* parent = nullptr);

    // Makes the window visible, modeless, and brings it to the front (Qt's show alone
    // leaves a window that is already showing where it lies).
    void Show();
    // Closes the window as Qt's close does; closing the main form ends the message loop.
    void Close();

    // Places the window so that its outer frame covers `bounds`.
    void SetOuterBounds(const QRect& bounds);
    [[nodiscard]] QRect OuterBounds() const { return outerBounds_; }

    // The create event, fired once by the application after construction.
    std::function<void(QObject* sender)> OnCreate;
    void FireCreate();

  protected:
    // Builds the controls of `description` (the class generated from the form's .ui file)
    // on this window, then applies what Qt's generated code leaves out: the pixel font
    // heights and the outer bounds, which the description gives as properties.
    template <class Description> void BuildFromDescription(Description& description) {
        description.setupUi(this);
        ApplyFontPixelHeights(*this);
        SetOuterBounds(property("outerBounds").toRect());
    }

    // `handler` of the form run inside the guard that keeps every exception from the
    // event loop, as all event handlers are; `command` names it in the error reports.
    template <class Form>
    std::function<void(QObject*)> Guarded(void (Form::*handler)(QObject*), std::string command) {
        auto* form = static_cast<Form*>(this);
        return [form, handler, command = std::move(command)](QObject* sender) {
            RunGuarded([form, handler, sender] { (form->*handler)(sender); }, command);
        };
    }
    // Runs `handler`, guarded, on every click of `button`, with the button as sender. The
    // error reports name the command by the button's caption and `englishName`:
    // "執行(逆向追跡) / reverse trace".
    template <class Form>
    void BindClick(QAbstractButton* button, void (Form::*handler)(QObject*),
                   const char* englishName) {
        std::string command = button->text().toStdString() + " / " + englishName;
        connect(button, &QAbstractButton::clicked, this,
                [button, run = Guarded(handler, std::move(command))] { run(button); });
    }

    bool event(QEvent* event) override;
    // Enter and keypad Enter press the focused push button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitFrameToOuterBounds();

    QRect outerBounds_;
    // Set once the window, shown, has been fitted to the frame the window system told.
    bool frameFitted_ = false;
};

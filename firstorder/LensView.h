#pragma once

#include "LensScene.h"

#include <QWidget>

#include <optional>

class QPaintEvent;

// Shows a lens scene fitted to the widget; repainted, and so refitted, on every resize.
class TLensView : public QWidget {
    Q_OBJECT

  public:
    explicit TLensView(QWidget* parent = nullptr);

    void SetScene(std::optional<LensScene> scene);
    [[nodiscard]] const std::optional<LensScene>& Scene() const { return scene_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<LensScene> scene_;
};

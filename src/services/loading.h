/// The start-up screen, and the other ways of getting from one screen to the next.
#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/draw/picture.h"

namespace tusk {

class Bar;
class Image;
class Text;

/// Shows a tip while a figure runs along the bar, and then loads Home. The bar fills at a fixed rate:
/// it waits for no service.
class LoadingStartGame final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    void ShowRandomTip();
    void ShowEvening();
    Routine Loading();
    Routine LoadText();

    Ref<Bar> loading;
    Ref<Text> txt, texttut;
    std::vector<std::string> tips;
    std::vector<Ref<Object>> agent;  ///< The figure that goes with each tip.

    Ref<Image> bg;
    Picture bgNights;
    Ref<Object> may, _bgMorning, _bgNights;  ///< The day's clouds, its landscape, and the evening's.
};

/// A general loading screen, which stays up for at least a second.
class PanelLoading final : public Component {
public:
    /// Goes there by way of the loading screen, or straight there while the game has none.
    static void LoadScene(std::string_view name);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Routine ShowProgress();

    Ref<Object> img_process;  ///< Its width scale is the progress.
};

/// Jumps to the second or third screen of the project when the preference "Level" is 0 or 1.
class LoadLevel final : public Component {
    void OnCreate() override;
};

/// The templates that a panel stack may open: content/tables/panel-assets.yaml.
struct PanelAssets {
    static const PanelAssets& Instance();

    void Describe(Fields& fields);

    std::vector<Template> Datas;
};

}  // namespace tusk

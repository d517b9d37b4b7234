#pragma once
// The shape shared by `ChangeLang` and `TranslateImages`: an image that shows its Arabic or
// English picture by its scene-object name. The name is taken on creation, the language on
// creation and again every frame (a new choice shows at once); every frame the picture of the
// row named by the object goes on the object's own UI image. A name outside the table (compared
// exactly) leaves the scene's picture.
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"

namespace text {

struct TranslatedImage {
    std::string_view name;
    std::string_view arabic;
    std::string_view english;
};

// The row named exactly `name`, or null.
const TranslatedImage* findRow(std::span<const TranslatedImage> table, std::string_view name);

template <class T>
class LocalizedImage : public engine::Behaviour<T> {
public:
    std::string Myname;
    std::string language;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("Myname", Myname);
        v.field("language", language);
    }

private:
    void choosePath();

    std::string_view path_;  // the picture of this name and language; empty when none
};

template <class T>
void LocalizedImage<T>::onCreate() {
    Myname = this->object().name;
    language = storedLanguage(this->world().prefs());
    choosePath();
    update();  // an image shown in the middle of a frame is drawn right at once
}

template <class T>
void LocalizedImage<T>::choosePath() {
    const TranslatedImage* row = findRow(T::kTable, Myname);
    path_ = !row ? std::string_view{} : isEnglish(language) ? row->english : row->arabic;
}

template <class T>
void LocalizedImage<T>::update() {
    if (reread(language, this->world().prefs())) choosePath();
    if (path_.empty()) return;
    if (auto* image = this->object().template getComponent<engine::Image>();
        image && image->sprite != path_)
        image->sprite = path_;
}

}  // namespace text

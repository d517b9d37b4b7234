#pragma once
// UI widgets: images, text labels and buttons, placed and sized in world units and drawn above
// world sprites. Adding one marks its object as UI (drawing layer 1).
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Services.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Behaviour<Image> {
public:
    static constexpr std::string_view kTypeName = "Image";
    Image() = default;
    Image(std::string path, Vec2 s) : sprite(std::move(path)), size(s) {}

    std::string sprite;  // empty: a plain rectangle of `color`
    Color color = Color::white();
    Vec2 size{1.0f, 1.0f};
    float fillAmount = 1.0f;  // 0..1, from the left / bottom / clockwise from the top
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = false;  // swallows presses so nothing underneath gets them

    void describe(FieldVisitor& v) override {
        v.field("sprite", sprite);
        v.field("fillAmount", fillAmount);
        v.field("size", size);
    }
};

enum class TextAlign { Left, Center, Right };

// A live text label. forceLayout() wraps the text at `width` (0: never) and fills lines().
class Text : public Behaviour<Text> {
public:
    static constexpr std::string_view kTypeName = "Text";
    Text() = default;
    Text(std::string t, float s) : size(s), text_(std::move(t)) {}

    std::string font = "fonts/DejaVuSans.ttf";
    float size = 0.6f;  // line height in world units
    float lineSpacing = 1.0f;  // distance from one line to the next, in line heights
    Color color = Color{0.1f, 0.1f, 0.1f, 1};
    TextAlign align = TextAlign::Center;
    float width = 0.0f;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void forceLayout();
    void layoutIfNeeded() {
        if (dirty_) forceLayout();
    }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<TextLine>& lines() const { return lines_; }

    void describe(FieldVisitor& v) override { v.field("text", text_); }

private:
    std::string text_;
    std::vector<TextLine> lines_;
    bool dirty_ = true;
};

// A button: a rectangle of `size` on its object. A press and a release over it click it; the
// click handlers run in the order they were added. A non-interactable button takes presses but
// never clicks; such a tap runs its refused handlers instead (a screen saying why it can't).
class Button : public Behaviour<Button> {
public:
    static constexpr std::string_view kTypeName = "Button";
    Button() = default;
    explicit Button(Vec2 s) : size(s) {}
    Button(const Button& o);
    ~Button() override;

    Vec2 size{1.0f, 1.0f};
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.85f};

    // Handlers call an operation of a component; they do nothing once its object is gone.
    template <class T>
    void addClick(T* target, void (T::*method)()) {
        ObjectRef owner = target->object().ref();
        handlers_.push_back([owner, target, method] {
            if (owner.get()) (target->*method)();
        });
    }
    void addClick(std::function<void()> f) { handlers_.push_back(std::move(f)); }
    void clearClicks() { handlers_.clear(); }
    void runClick();
    // Run on a tap (press and release over it) while the button is not interactable.
    void addRefused(std::function<void()> f) { refused_.push_back(std::move(f)); }
    void runRefused();

    bool contains(Vec2 worldPoint) const;
    bool isPressed() const { return pressed_; }

    void onCreate() override;
    void describe(FieldVisitor& v) override { v.field("interactable", interactable); }

private:
    friend class World;
    std::vector<std::function<void()>> handlers_;
    std::vector<std::function<void()>> refused_;
    bool pressed_ = false;
    bool registered_ = false;
};

}  // namespace engine

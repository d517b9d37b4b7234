// The console's queries: what `print` shows and `expect` compares.
#include <string>

#include "engine/ClassValues.h"
#include "engine/Console.h"
#include "engine/ConsoleParse.h"
#include "engine/Format.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

namespace {

// Stands for a value that can't be read because the object, component, field or referenced object
// isn't there. It is an ordinary answer, so a script can compare against it, while a malformed
// query throws ConsoleError instead.
constexpr const char* kNone = "<none>";

std::string boolText(bool b) { return b ? "true" : "false"; }
std::string vecText(Vec2 v) { return formatFloat(v.x) + "," + formatFloat(v.y); }
std::string colorText(Color c) {
    return formatFloat(c.r) + "," + formatFloat(c.g) + "," + formatFloat(c.b) + "," + formatFloat(c.a);
}
std::string refText(const ObjectRef& r) {
    const SceneObject* o = r.get();
    return o ? o->name : kNone;
}
template <class T, class F>
std::string listText(const std::vector<T>& items, F&& format) {
    std::string out;
    for (const T& item : items) {
        if (!out.empty()) out += ',';
        out += format(item);
    }
    return out;
}

// Formats the one field of a describe() pass whose name is asked for.
class FieldReader final : public FieldVisitor {
public:
    // Keeps only a view of the name, so the string behind it must outlive the describe() pass.
    // componentField() passes a piece of its own prop argument, which does.
    explicit FieldReader(std::string_view wanted) : wanted_(wanted) {}
    FieldReadResult result;

    void field(std::string_view n, int& v) override { take(n, [&] { return formatInt(v); }); }
    void field(std::string_view n, float& v) override { take(n, [&] { return formatFloat(v); }); }
    void field(std::string_view n, bool& v) override { take(n, [&] { return boolText(v); }); }
    void field(std::string_view n, std::string& v) override { take(n, [&] { return v; }); }
    void field(std::string_view n, Vec2& v) override { take(n, [&] { return vecText(v); }); }
    void field(std::string_view n, ObjectRef& v) override { take(n, [&] { return refText(v); }); }
    void field(std::string_view n, RefBase& v) override { take(n, [&] { return refText(v.object); }); }
    void field(std::string_view n, std::vector<int>& v) override {
        take(n, [&] { return listText(v, [](int i) { return formatInt(i); }); });
    }
    void field(std::string_view n, std::vector<std::string>& v) override {
        take(n, [&] { return listText(v, [](const std::string& s) { return s; }); });
    }
    void field(std::string_view n, std::vector<ObjectRef>& v) override {
        take(n, [&] { return listText(v, refText); });
    }

private:
    // Each field() overload passes its formatting as a callable, so only the wanted field is
    // turned into text. The first field with the name wins and later ones are ignored.
    template <class F>
    void take(std::string_view name, F&& format) {
        if (result.found || name != wanted_) return;
        result.found = true;
        result.text = format();
    }
    std::string_view wanted_;
};

std::string componentField(const SceneObject& o, std::string_view prop) {
    const size_t dot = prop.find('.');
    Component* c = o.componentByType(prop.substr(0, dot));
    if (!c) return kNone;
    FieldReader reader(prop.substr(dot + 1));
    c->describe(reader);
    return reader.result.found ? reader.result.text : kNone;
}

// The picture an object shows: its world sprite, else its UI image.
std::string spriteText(const SceneObject& o) {
    if (const auto* s = o.getComponent<SpriteRenderer>()) return s->sprite;
    if (const auto* i = o.getComponent<Image>()) return i->sprite;
    return kNone;
}

// The order decides when an object has several of these: with both an Image and a Text, the
// image's color is reported.
std::string colorOf(const SceneObject& o) {
    if (const auto* s = o.getComponent<SpriteRenderer>()) return colorText(s->color);
    if (const auto* i = o.getComponent<Image>()) return colorText(i->color);
    if (const auto* t = o.getComponent<Text>()) return colorText(t->color);
    return kNone;
}

// An even scale prints as one number, so expect can compare it numerically: (2, 2) gives "2" while
// (2, 1) gives "2,1". The pair is not a number to compare(), which then goes by text.
std::string scaleText(const SceneObject& o) {
    const Vec2 s = o.lossyScale();
    return s.x == s.y ? formatFloat(s.x) : vecText(s);
}

}  // namespace

// Reads only the words its kind needs and leaves the rest to the caller: for obj Door active ==
// true, used becomes 3 and the operator is the next word. Unknown kinds and missing arguments
// throw, which makes the line a bad one.
Console::Query Console::query(const Args& a, size_t& used) const {
    if (a.empty()) throw ConsoleError("missing query");
    const std::string& kind = a[0];
    // Checks the bound on each access, so a query that is too short becomes a ConsoleError instead
    // of a read past the end of a.
    const auto arg = [&](size_t i) -> const std::string& {
        if (i >= a.size()) throw ConsoleError("query " + kind + " is missing an argument");
        return a[i];
    };
    Query q;
    used = 1;
    if (kind == "pref") {
        q.text = prefValue(arg(1), q.absentPref);
        used = 2;
    } else if (kind == "prefhas") {
        q.text = boolText(world_.prefs().hasKey(arg(1)));
        used = 2;
    } else if (kind == "state") {
        if (!readClassValue(arg(1), q.text)) throw ConsoleError("no class-wide value " + arg(1));
        used = 2;
    } else if (kind == "timescale") {
        q.text = formatFloat(world_.timeScale());
    } else if (kind == "scene") {
        q.text = world_.sceneName();
    } else if (kind == "scenenumber") {
        q.text = formatInt(world_.sceneNumber());
    } else if (kind == "obj") {
        q.text = objectValue(arg(1), arg(2));
        used = 3;
    } else {
        throw ConsoleError("unknown query " + kind);
    }
    return q;
}

// The stored type picks the getter, so the text has the format of the value as it was saved. A key
// with no value gives "0" and sets absent, which lets the caller tell it from a stored 0.
std::string Console::prefValue(const std::string& key, bool& absent) const {
    const PrefStore& prefs = world_.prefs();
    absent = false;
    switch (prefs.typeOf(key)) {
        case PrefType::Int: return formatInt(prefs.getInt(key));
        case PrefType::Float: return formatFloat(prefs.getFloat(key));
        case PrefType::String: return prefs.getString(key);
        case PrefType::None: break;
    }
    absent = true;
    return "0";
}

// Resolves a name, or a name followed by child indices: "Grid/2/0" is child 0 of child 2 of Grid.
// The whole path is tried as a name first, so an object with a slash in its own name can still be
// reached. Returns nullptr if nothing matches, and throws if an index isn't an integer.
SceneObject* Console::objectAt(const std::string& path) const {
    const auto lookup = [&](std::string_view name) {
        SceneObject* o = world_.find(name);
        // findAny() is asked only when find() has no match, so a result from find() takes
        // precedence.
        return o ? o : world_.findAny(name);
    };
    if (SceneObject* whole = lookup(path)) return whole;
    size_t slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    SceneObject* o = lookup(std::string_view(path).substr(0, slash));
    // The walk ends at the first missing child, so indices after it are not even parsed.
    while (o && slash != std::string::npos) {
        const size_t next = path.find('/', slash + 1);
        // For "Grid/2/0" the first pass has slash 4 and next 6 and takes one character, "2". On
        // the last pass next is npos, and substr cuts the huge count down to the end of the path.
        // A trailing slash leaves an empty index, which throws.
        const auto index = console::parseInt(std::string_view(path).substr(slash + 1, next - slash - 1));
        if (!index) throw ConsoleError("bad child index in " + path);
        o = o->child(*index);
        slash = next;
    }
    return o;
}

std::string Console::objectValue(const std::string& path, const std::string& prop) const {
    using Read = std::string (*)(const SceneObject&);
    // Captureless lambdas and plain functions both convert to Read, so a new property needs only a
    // row here. The readers take a reference and are called only for an object that was found.
    static constexpr std::pair<std::string_view, Read> kProps[] = {
        {"active", [](const SceneObject& o) { return boolText(o.activeInHierarchy()); }},
        {"x", [](const SceneObject& o) { return formatFloat(o.position().x); }},
        {"y", [](const SceneObject& o) { return formatFloat(o.position().y); }},
        {"scale", scaleText},
        {"rotation", [](const SceneObject& o) { return formatFloat(o.rotation()); }},
        {"sprite", spriteText},
        {"color", colorOf},
        {"order", [](const SceneObject& o) { return formatInt(o.order); }},
        {"tag", [](const SceneObject& o) { return o.tag; }},
        {"childcount", [](const SceneObject& o) { return formatInt(o.childCount()); }},
        {"text", [](const SceneObject& o) -> std::string {
             // Uses getComponentInChildren(), unlike the other component properties here, which
             // look on the object itself.
             const auto* t = o.getComponentInChildren<Text>();
             return t ? t->text() : kNone;
         }},
        {"fill", [](const SceneObject& o) -> std::string {
             const auto* i = o.getComponent<Image>();
             return i ? formatFloat(i->fillAmount) : kNone;
         }},
        {"interactable", [](const SceneObject& o) -> std::string {
             const auto* b = o.getComponent<Button>();
             return b ? boolText(b->interactable) : kNone;
         }},
    };
    const SceneObject* o = objectAt(path);
    if (prop == "exists") return boolText(o != nullptr);
    for (const auto& [name, read] : kProps)
        if (name == prop) return o ? read(*o) : kNone;
    if (prop.find('.') == std::string::npos) throw ConsoleError("unknown object property " + prop);
    return o ? componentField(*o, prop) : kNone;
}

}  // namespace engine

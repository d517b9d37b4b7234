/*
 * Moves the saved progress out to a file and back in. An incoming file goes from update, which
 * takes and checks it, to ask, which parks it in pending_ and opens the question; ConfirmImport or
 * CancelImport then empties pending_, and only the first writes to the store. The order in
 * ConfirmImport matters: the safety copy must be written before the rows are brought in, and the
 * world map is loaded last. Refusals and results reach the player through tell, which puts its
 * words on the save notice.
 */
#include "map/ProgressTransfer.h"

#include <ctime>
#include <filesystem>

#include "core/ProgressFile.h"
#include "core/SaveWarning.h"
#include "core/SceneNumbers.h"
#include "engine/ArabicShaper.h"
#include "engine/Console.h"
#include "engine/FileExchange.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "map/GameSettings.h"
#include "text/Language.h"
#include "text/LocalizedLabel.h"

namespace {

using progressfile::Refusal;

// Points at string literals, so it owns nothing and can be returned by value.
struct Wording {
    const char* arabic;
    const char* english;
};

// Damaged and None leave the switch and share the words after it, so a value without words of its
// own still gives a message.
Wording refusalWords(Refusal why) {
    switch (why) {
        case Refusal::NotOurs:
            return {"هذا الملف ليس تقدما محفوظا من هذه اللعبة.\nلم يتغير شيء.",
                    "This file is not saved progress from this game.\nNothing was changed."};
        case Refusal::TooLarge:
            return {"هذا الملف أكبر من أن يكون تقدما محفوظا.\nلم يتغير شيء.",
                    "This file is too large to be saved progress.\nNothing was changed."};
        case Refusal::TooNew:
            return {"ملف التقدم هذا من إصدار أحدث من اللعبة.\nلم يتغير شيء.",
                    "This progress file is from a newer version of the game.\nNothing was changed."};
        case Refusal::Unreadable:
            return {"تعذرت قراءة هذا الملف.\nلم يتغير شيء.", "This file cannot be read.\nNothing was changed."};
        case Refusal::Damaged:
        case Refusal::None:
            break;
    }
    return {"ملف التقدم هذا تالف أو ناقص.\nلم يتغير شيء.",
            "This progress file is damaged or incomplete.\nNothing was changed."};
}

// English words for the log only; the player reads those of refusalWords.
const char* refusalName(Refusal why) {
    switch (why) {
        case Refusal::NotOurs: return "not a progress file of this game";
        case Refusal::TooLarge: return "too large";
        case Refusal::TooNew: return "from a newer version";
        case Refusal::Unreadable: return "unreadable";
        case Refusal::Damaged: return "damaged";
        case Refusal::None: break;
    }
    return "sound";
}

// Puts both languages' words on a label, the stored language's shown.
void say(engine::World& world, engine::Text& line, const std::string& arabic, const std::string& english) {
    if (auto* label = line.object().getComponent<text::LocalizedLabel>()) {
        label->arabic = arabic;
        label->english = english;
    }
    // Arabic is kept in logical order and shaped only here, for the text that is drawn; English
    // needs no shaping.
    line.setText(text::isEnglish(text::storedLanguage(world.prefs())) ? english : engine::shapeArabic(arabic));
}

// True means the import must stop, and the player and the log have already been told, so a caller
// just returns. It is asked before the question opens and again on confirm, because the store may
// stop being writable in between.
bool cannotSave(engine::World& world, const std::string& path) {
    if (world.prefs().canSave()) return false;
    engine::logLine("progress: not brought in from " + path + ": the save cannot be written now");
    ProgressTransfer::tell(world, "لا يمكن حفظ تقدمك الآن، فلم يستورد شيء.\nحاول مرة أخرى لاحقا.",
                           "Your progress cannot be saved right now, so nothing was brought in.\n"
                           "Try again later.");
    return true;
}

std::string safetyCopyPath(const engine::World& world) {
    std::error_code ec;
    const std::filesystem::path in = std::filesystem::path(world.dataFolder()) / ProgressTransfer::kSafetyCopy;
    const std::filesystem::path whole = std::filesystem::absolute(in, ec);
    // Making the path absolute can fail; the overload with an error code then reports it instead
    // of throwing, and the path as built from the data folder is used. The player is shown this
    // same path, which is why it is made whole and tidy.
    return (ec ? in : whole).lexically_normal().string();
}

}  // namespace

void ProgressTransfer::onCreate() { FK_WIRED(Question && Words, "its question card and its words"); }

void ProgressTransfer::update() {
    if (pending_) return;  // the question is open: further files wait for its answer
    auto* files = world().platformService<engine::FileExchange>();
    engine::FileExchange::HandedIn file;
    // One file at most is taken in a frame. A platform without file exchange ends here too, so the
    // rest can rely on a file.
    if (!files || !files->take(progressfile::kMaxBytes, file)) return;
    progressfile::Rows rows;
    // The order of the tests matters: the bytes are parsed only when the file was within the size
    // limit and was read without an error. A file marked too large is refused as that even if why
    // also holds a reason.
    const Refusal why = file.tooLarge        ? Refusal::TooLarge
                        : !file.why.empty()  ? Refusal::Unreadable
                                             : progressfile::read(file.bytes, rows);
    if (why != Refusal::None) {
        engine::logLine("progress: refused " + file.path + ": " + refusalName(why) +
                        (file.why.empty() ? "" : " (" + file.why + ")") + "; nothing changed");
        const Wording w = refusalWords(why);
        tell(world(), w.arabic, w.english);
        return;
    }
    // Asked only once the file is known to be sound, so a bad file gets its own refusal and not
    // the words about saving.
    if (cannotSave(world(), file.path)) return;
    ask({file.path, std::move(rows)});
}

void ProgressTransfer::ask(Pending file) {
    engine::SceneObject* question = Question.get();
    engine::Text* words = Words.get();
    // Without the card or its words the player cannot be asked, so the file is dropped rather than
    // brought in unasked.
    if (!question || !words) {
        engine::logLine("progress: not brought in from " + file.path + ": this screen cannot ask first");
        tell(world(), "لا يمكن استيراد التقدم من هذه الشاشة.\nلم يتغير شيء.",
             "Progress cannot be brought in on this screen.\nNothing was changed.");
        return;
    }
    // The file's rows and the store's entries go through the same summarize, so the two sides of
    // the question are worked out alike.
    const Comparison c = compare(progressfile::summarize(file.rows), progressfile::summarize(world().prefs().entries()));
    say(world(), *words, c.arabic, c.english);
    engine::logLine("progress: " + file.path + " is sound; asking before it replaces the progress");
    // Set before the card opens and whileAsking runs, so an answer finds its file and update
    // already holds back the next one. It comes after the log line and the comparison because both
    // still read from file.
    pending_ = std::move(file);
    question->setActive(true);
    // The callback is optional, and calling an empty std::function would throw.
    if (whileAsking) whileAsking();
}

// With nothing pending this only closes the card and logs nothing. Emptying pending_ is what lets
// update take files again.
void ProgressTransfer::CancelImport() {
    if (engine::SceneObject* question = Question.get()) question->setActive(false);
    if (pending_) engine::logLine("progress: not brought in from " + pending_->path + ": the player said no");
    pending_.reset();
}

void ProgressTransfer::ConfirmImport() {
    if (engine::SceneObject* question = Question.get()) question->setActive(false);
    // A second press finds nothing pending and stops here, so one question brings progress in once
    // at most.
    if (!pending_) return;
    const Pending file = std::move(*pending_);
    // Moving the value out leaves the optional still holding a moved-from Pending, so it must be
    // reset as well. Doing it before the work means each early return below leaves nothing
    // pending; the file then has to be handed in again.
    pending_.reset();
    if (cannotSave(world(), file.path)) return;
    // The progress as it was, first: importing this copy undoes the import.
    engine::PrefStore& prefs = world().prefs();
    const std::string copy = safetyCopyPath(world());
    const std::string before = progressfile::write(prefs);
    std::string why;
    // The writer succeeds only if the whole text went out: 900 of 1000 bytes counts as a failure.
    // The import is then given up while the store is still untouched, since bringIn would
    // otherwise replace progress that has no copy.
    if (!engine::replaceFile(copy, [&before](std::FILE* f) {
            return std::fwrite(before.data(), 1, before.size(), f) == before.size();
        }, why)) {
        engine::logLine("progress: not brought in from " + file.path + ": cannot keep a copy at " + copy + ": " + why);
        tell(world(), "تعذر حفظ نسخة من تقدمك الحالي، فلم يستورد شيء.\nلم يتغير شيء.",
             "A copy of your progress now could not be kept, so nothing was brought in.\nNothing was changed.");
        return;
    }
    progressfile::bringIn(prefs, file.rows);
    engine::logLine("progress: brought in " + std::to_string(file.rows.size()) + " keys from " + file.path +
                    "; the progress before is kept in " + copy);
    GameSettings::applyAudio(world());
    tell(world(), "استعيد تقدمك من الملف.\nتقدمك السابق محفوظ في:\n\u200E" + copy,
         "Your progress was brought in from the file.\nYour progress before is kept in:\n" + copy);
    world().loadScene(scene::kWorldMap);
}

// Only builds text and touches neither the store nor the card. A summary of 1200 gold, 7 diamonds,
// level 4 and a closed grill reads "1200 gold, 7 diamonds, Hummus & Falafel level 4, Grill House
// locked"; the grill's level is left out while it is closed.
ProgressTransfer::Comparison ProgressTransfer::compare(const progressfile::Summary& file,
                                                       const progressfile::Summary& now) {
    auto english = [](const progressfile::Summary& s) {
        return std::to_string(s.gold) + " gold, " + std::to_string(s.diamonds) + " diamonds, Hummus & Falafel level " +
               std::to_string(s.hummusLevel) + ", Grill House " +
               (s.grillOpen ? "level " + std::to_string(s.grillLevel) : std::string("locked"));
    };
    auto arabic = [](const progressfile::Summary& s) {
        return std::to_string(s.gold) + " ذهب، " + std::to_string(s.diamonds) + " ألماس، حمص وفلافل المستوى " +
               std::to_string(s.hummusLevel) + "، مطعم المشاوي " +
               (s.grillOpen ? "المستوى " + std::to_string(s.grillLevel) : std::string("مغلق"));
    };
    // A file without a date drops the whole "saved on" phrase instead of leaving a gap in it.
    const std::string savedEn = file.date.empty() ? "In the file:" : "In the file, saved on " + file.date + ":";
    // The left-to-right marks on both sides keep the date's parts in order within the
    // right-to-left line.
    const std::string savedAr = file.date.empty() ? "في الملف:" : "في الملف، المحفوظ في \u200E" + file.date + "\u200E:";
    return {"هل يحل تقدم هذا الملف محل تقدمك؟\n" + savedAr + "\n" + arabic(file) + "\nلديك الآن:\n" + arabic(now) +
                "\nتحفظ نسخة من تقدمك الحالي أولا.",
            "Replace your progress with this file's?\n" + savedEn + "\n" + english(file) + "\nYou have now:\n" +
                english(now) + "\nA copy of your progress now is kept first."};
}

void ProgressTransfer::describe(engine::FieldVisitor& v) {
    v.field("Question", Question);
    v.field("Words", Words);
}

void ProgressTransfer::handOver(engine::World& world) {
    auto* files = world.platformService<engine::FileExchange>();
    engine::FileExchange::Handed handed;
    // The reason for a platform without file exchange; where there is one, handOver is given this
    // string for its own reason.
    std::string why = "this platform cannot hand files over";
    if (files && files->handOver(progressfile::fileName(std::time(nullptr)), progressfile::write(world.prefs()),
                                 handed, why)) {
        engine::logLine("progress: copy handed over: " + handed.where);
        // A left-to-right mark keeps a path's leading "/" at its start within Arabic.
        const std::string where = "\u200E" + handed.where;
        if (handed.download)
            tell(world, "نزل تقدمك في الملف:\n" + where, "Your progress was downloaded as:\n" + handed.where);
        else
            tell(world, "حفظ تقدمك في هذا الملف:\n" + where, "Your progress is saved in this file:\n" + handed.where);
        return;
    }
    engine::logLine("progress: cannot hand a copy over: " + why);
    tell(world, "تعذر حفظ تقدمك في ملف.", "Your progress could not be written to a file.");
}

// Reads no file itself: a picked or dropped file arrives later through take in update. When ask
// returns true nothing more is said; otherwise, or without file exchange, the player is told to
// drop the file.
void ProgressTransfer::askForFile(engine::World& world) {
    auto* files = world.platformService<engine::FileExchange>();
    if (files && files->ask(progressfile::kMaxBytes)) return;
    tell(world, "لاستعادة تقدم محفوظ، أفلت ملفه على نافذة اللعبة.\nسيحل محل تقدمك الحالي.",
         "To bring in saved progress, drop its file on this window.\nIt replaces the progress you have now.");
}

void ProgressTransfer::tell(engine::World& world, std::string arabic, std::string english) {
    engine::SceneObject* holder = world.findAny("SaveWarning");
    auto* warning = holder ? holder->getComponent<SaveWarning>() : nullptr;
    // A screen without the save notice, or a notice without its shared state, shows nothing;
    // callers that need a trace write to the log themselves.
    if (!warning || !warning->seen) return;
    warning->seen->seconds = 0;
    // Must come before the strings are moved into told below, after which their contents can no
    // longer be relied on.
    if (engine::SceneObject* line = world.findAny(SaveWarning::kLabels[3]))
        if (auto* t = line->getComponent<engine::Text>()) say(world, *t, arabic, english);
    warning->seen->told = SaveWarning::Told{std::move(arabic), std::move(english)};
    // Last, so that the notice refreshes with the new words already in its state.
    warning->refresh();
}

void ProgressTransfer::registerCommands(engine::Console& console) {
    console.registerCommand("progress", [](engine::Console& c, const engine::Console::Args& a) {
        if (a.size() != 2 || (a[0] != "export" && a[0] != "import"))
            throw engine::ConsoleError("usage: progress export FILE | progress import FILE");
        const std::string& path = a[1];
        if (a[0] == "import") {
            auto* files = c.world().platformService<engine::FileExchange>();
            if (!files) throw engine::ConsoleError("this run takes no files");
            files->handIn(path);
            c.runFrames(1);
            return;
        }
        std::error_code ec;
        // symlink_status looks at a link itself and not at its target, so a link that leads
        // nowhere still counts as something there. A lookup that fails for another reason does not
        // give not_found either, so it refuses the export too.
        if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
            throw engine::ConsoleError("cannot write " + path + ": something is there already; "
                                       "progress export writes only new files");
        std::string why;
        const std::string bytes = progressfile::write(c.world().prefs());
        if (!engine::replaceFile(path, [&bytes](std::FILE* f) {
                return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
            }, why))
            throw engine::ConsoleError("cannot write " + path + ": " + why);
    });
}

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
#include "engine/World.h"
#include "map/GameSettings.h"
#include "text/Language.h"
#include "text/LocalizedLabel.h"

namespace {

using progressfile::Refusal;

struct Words {
    const char* arabic;
    const char* english;
};

Words refusalWords(Refusal why) {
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

// Brings a file handed in into the progress, or says why not.
void bringIn(engine::World& world, const engine::FileExchange::HandedIn& file) {
    engine::PrefStore& prefs = world.prefs();
    progressfile::Rows rows;
    const Refusal why = file.tooLarge        ? Refusal::TooLarge
                        : !file.why.empty()  ? Refusal::Unreadable
                                             : progressfile::read(file.bytes, rows);
    if (why != Refusal::None) {
        engine::logLine("progress: refused " + file.path + ": " + refusalName(why) +
                        (file.why.empty() ? "" : " (" + file.why + ")") + "; nothing changed");
        const Words w = refusalWords(why);
        ProgressTransfer::tell(world, w.arabic, w.english);
        return;
    }
    if (!prefs.canSave()) {
        engine::logLine("progress: not brought in from " + file.path + ": the save cannot be written now");
        ProgressTransfer::tell(world, "لا يمكن حفظ تقدمك الآن، فلم يستورد شيء.\nحاول مرة أخرى لاحقا.",
                               "Your progress cannot be saved right now, so nothing was brought in.\n"
                               "Try again later.");
        return;
    }
    progressfile::bringIn(prefs, rows);
    engine::logLine("progress: brought in " + std::to_string(rows.size()) + " keys from " + file.path);
    GameSettings::applyAudio(world);
    ProgressTransfer::tell(world, "استعيد تقدمك من الملف.", "Your progress was brought in from the file.");
    world.loadScene(scene::kWorldMap);
}

}  // namespace

void ProgressTransfer::update() {
    auto* files = world().platformService<engine::FileExchange>();
    engine::FileExchange::HandedIn file;
    if (files && files->take(progressfile::kMaxBytes, file)) bringIn(world(), file);
}

void ProgressTransfer::handOver(engine::World& world) {
    auto* files = world.platformService<engine::FileExchange>();
    engine::FileExchange::Handed handed;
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

void ProgressTransfer::askForFile(engine::World& world) {
    auto* files = world.platformService<engine::FileExchange>();
    if (files && files->ask(progressfile::kMaxBytes)) return;
    tell(world, "لاستعادة تقدم محفوظ، أفلت ملفه على نافذة اللعبة.\nسيحل محل تقدمك الحالي.",
         "To bring in saved progress, drop its file on this window.\nIt replaces the progress you have now.");
}

void ProgressTransfer::tell(engine::World& world, std::string arabic, std::string english) {
    engine::SceneObject* holder = world.findAny("SaveWarning");
    auto* warning = holder ? holder->getComponent<SaveWarning>() : nullptr;
    if (!warning || !warning->seen) return;
    warning->seen->seconds = 0;
    if (engine::SceneObject* line = world.findAny(SaveWarning::kLabels[3])) {
        if (auto* label = line->getComponent<text::LocalizedLabel>()) {
            label->arabic = arabic;
            label->english = english;
        }
        if (auto* t = line->getComponent<engine::Text>())
            t->setText(text::isEnglish(text::storedLanguage(world.prefs())) ? english : engine::shapeArabic(arabic));
    }
    warning->seen->told = SaveWarning::Told{std::move(arabic), std::move(english)};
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

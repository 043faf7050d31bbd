#pragma once
// A quiet world to speak in: the hero in a tower room, the VIPs a test puts there, and
// each dialog read back whole with how deep it stood among the dialogs on the screen.
#include <string>
#include <type_traits>
#include <vector>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/state_fields.h"
#include "support/quiet_world.h"

namespace zorv::test {

class SpeakUi : public TimelineUi {
public:
    // How many dialogs were on the screen (this one included) as each was shown.
    std::vector<std::size_t> depth;
    std::vector<ListDialogModel> shown;
    void runListDialog(ListDialogModel& d) override {
        depth.push_back(game ? game->shownDialogs().size() : 0);
        shown.push_back(d);
        TimelineUi::runListDialog(d);
    }
};

struct SpeakWorld : QuietWorldOn<SpeakUi> {
    using Lines = std::vector<std::string>;

    SpeakWorld() {
        Place(6, 1, 1);
        // Every first-time tip already given.
        for (int f : {fl::VipSpoken, fl::ZanduHelpShown, fl::BockoHelpShown, fl::ObjectUsed}) g.Flags(f) = 1;
        Forget();
    }
    void Forget() {
        Clear();
        ui.depth.clear();
        ui.shown.clear();
    }
    void PutVipHere(int v) {
        g.VipFloor(v) = g.CurrentFloor;
        g.VipRow(v) = g.HeroRow;
        g.VipCol(v) = g.HeroCol;
    }
    void Answer(DialogAnswer::Kind kind, std::string text = "") { ui.dialogAnswers.push_back({kind, std::move(text)}); }
    // Speaks, as the S key does.
    void Speak() {
        g.RunEvent([&] { SpeakVips(g); });
        ui.Flush();
    }
    // The one conversation with VIP v alone in the room, left by OK: its dialog.
    ListDialogModel TalkTo(int v) {
        PutVipHere(v);
        Speak();
        return ui.shown.empty() ? ListDialogModel{} : ui.shown.back();
    }
    Lines Captions() const {
        Lines c;
        for (const auto& d : ui.shown) c.push_back(d.caption);
        return c;
    }
    Lines Messages() const {
        Lines m;
        for (const auto& line : g.form.messages) m.push_back(line.text);
        return m;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& s : ui.sounds) out.push_back(s.file + (s.wait ? " wait" : " nowait"));
        return out;
    }
};

inline std::string Msg(const std::string& text) { return " ~  " + text; }
// The fields of the state that differ between two states, by name; a table of Flags by
// its changed elements ("Flags(212)").
inline std::vector<std::string> Changed(const GameState& a, const GameState& b) {
    std::vector<std::string> out;
    for (int f = 0; f <= 999; ++f)
        if (a.Flags(f) != b.Flags(f)) out.push_back("Flags(" + std::to_string(f) + ")");
    VisitFields(a, [&](const char* name, const auto& field) {
        if (std::string(name) == "Flags") return;
        VisitFields(b, [&](const char* other, const auto& theirs) {
            if constexpr (std::is_same_v<std::decay_t<decltype(theirs)>, std::decay_t<decltype(field)>>)
                if (std::string(other) == name && !(theirs == field)) out.push_back(name);
        });
    });
    return out;
}
// A sound as SpeakWorld::Sounds gives it.
inline std::string Heard(int n, bool wait) { return SoundFileName(n) + (wait ? " wait" : " nowait"); }

}  // namespace zorv::test

// Brainstormage research: nine topics researched one after another over Zorvanne
// days. A double-click in the Brainstormage list starts the next topic; each day's
// end counts it down, completes it, or reminds the player to start the next one.
#include <algorithm>
#include <string>

#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int kTopics = 9;
constexpr int kDone = 999;
// The topic's number and its colon end here in every research name.
constexpr std::size_t kTopicKey = 27;
constexpr int kShortestResearch = 5;

bool TopicDone(const Game& g, int t) { return g.Flags(fl::ResearchTopicDone + t - 1) == kDone; }

void ResearchNotice(Game& g, const std::string& header) {
    Notice(g, "Research Complete", header,
           {" Please check the Brainstormage pull down menu for further research topics."});
}

}  // namespace

void Activate402(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    int t = 0;
    for (int i = 0; i < kTopics && t == 0; ++i)
        if (g.ResearchNames(i).substr(0, kTopicKey) == jstr.substr(0, kTopicKey)) t = i + 1;

    if (t != 0 && TopicDone(g, t)) {
        SPrompt(g, " You have already Researched this Topic!");
        return;
    }
    // A line that names no topic (the hint shown without 402xtcy chips) gets the same
    // answer as a topic whose turn has not come.
    if (t == 0 || (t >= 2 && !TopicDone(g, t - 1))) {
        SPrompt(g, " You must complete Brainstormage 1 Research before Brainstormage 2 and so on!");
        return;
    }
    if (g.Flags(fl::ResearchDaysLeft) > 0) {
        SPrompt(g, " You are already Researching this Topic!");
        return;
    }
    // Intelligence shortens research, but never below five days.
    const int days = std::max(15 * t - 5 * g.Flags(fl::Intelligence), kShortestResearch);
    g.Flags(fl::ResearchDaysLeft) = Sat16(days);
    SPrompt(g, "");
    CPrompt(g, 11,
            " This has initiated Level " + Str(t) + " research which will take " + Str(days) + " days to complete.");
}

void DreamResearch(Game& g) {
    // Mended: the reminder compares with at most nine chips; with more, the ninth
    // topic done would otherwise leave a reminder at every day's end for ever.
    const int topicsOpen = std::min<int>(g.ChipLevels(chip::Xtcy402), kTopics);
    if (g.Flags(fl::ResearchDone) < topicsOpen && g.Flags(fl::ResearchDaysLeft) == -1)
        ResearchNotice(g, " Please initiate your research!");

    if (g.Flags(fl::ResearchDaysLeft) <= 0) return;
    g.Flags(fl::ResearchDaysLeft) = Sat16(g.Flags(fl::ResearchDaysLeft) - 1);
    if (g.Flags(fl::ResearchDaysLeft) != 0) return;
    // Mended: only a count of 0..8 topics done has a next topic to complete; any other
    // would mark an element beyond the topics' (or before them) as done.
    const int done = g.Flags(fl::ResearchDone);
    if (done < 0 || done >= kTopics) return;
    PlaySound(g, 1, 37);
    g.Flags(fl::ResearchDone) = Sat16(done + 1);
    g.Flags(fl::ResearchTopicDone + done) = kDone;
    g.Flags(fl::ResearchDaysLeft) = -1;
    ResearchNotice(g, " You have completed your research!");
}

}  // namespace zorv

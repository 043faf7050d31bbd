// Brainstormage research: starting a topic from the list, the refusals, how long each
// takes, and the day's end that counts it down, completes it and reminds.
#include "chips/chip_fixture.h"
#include "menus/menus.h"

namespace zorv::test {
namespace {

// Messages and dialog texts the research tests compare against, and helpers that set the topics
// done.
class Research : public ChipTest {
protected:
    // The line of topic t as the Brainstormage list shows it (the state after the
    // name does not matter).
    std::string Topic(int t) { return g.ResearchNames(t - 1) + "  Please Initiate Now!"; }
    // Sets the done count and marks topics 1 to topics with 999, clearing the rest, so the count
    // and the marks always agree.
    void Done(int topics) {
        g.Flags(fl::ResearchDone) = static_cast<i16>(topics);
        for (int t = 1; t <= 9; ++t) g.Flags(fl::ResearchTopicDone + t - 1) = t <= topics ? 999 : 0;
    }
    std::string Started(int t, int days) {
        return Msg(" This has initiated Level " + Str(t) + " research which will take " + Str(days) +
                   " days to complete.");
    }
    const std::string completed = " You have completed your research!";
    const std::string reminder = " Please initiate your research!";
    const Lines furtherTopics{" Please check the Brainstormage pull down menu for further research topics."};
};

// The cases pin the days as 15 × topic − 5 × intelligence, kept at 5 at least: topic 5 with
// intelligence 1 gives 75 − 5 = 70. Topic 1 stays at 5 however high the intelligence.
TEST_F(Research, ADoubleClickStartsTheNextTopicForItsDays) {
    struct Case {
        int topic, intelligence, days;
    } cases[] = {
        {1, 0, 15}, {9, 0, 135}, {1, 2, 5}, {1, 3, 5}, {1, 30, 5}, {2, 4, 10}, {2, 0, 30}, {5, 1, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("topic " + Str(c.topic) + ", intelligence " + Str(c.intelligence));
        Reset();
        Done(c.topic - 1);
        // A first topic starts from a count of 0, and a later one from -1, which is what
        // completing a topic leaves.
        g.Flags(fl::ResearchDaysLeft) = c.topic == 1 ? 0 : -1;
        g.Flags(fl::Intelligence) = static_cast<i16>(c.intelligence);
        Activate402(g, Topic(c.topic));
        EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), c.days);
        EXPECT_EQ(Messages(), (Lines{Msg(""), Started(c.topic, c.days)}));
        EXPECT_EQ(g.form.messages.back().colour, ColourOf(11));
        EXPECT_TRUE(ui.sounds.empty());
        // Starting a topic does not change the done count; only the day's end does.
        EXPECT_EQ(g.Flags(fl::ResearchDone), c.topic - 1);
    }
}

TEST_F(Research, FromTheBrainstormageList) {
    SetChips(chip::Xtcy402, 2);
    // Queued for the Brainstormage list that the menu handler opens. With intelligence at its
    // default, topic 1 takes 15 days, and afterwards no dialog is left prepared or shown.
    DoubleClick("Brainstormage 1:");
    mnuAdvBrain_Click(g);
    EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), 15);
    EXPECT_EQ(Messages().back(), Started(1, 15));
    EXPECT_FALSE(g.hasPreparedDialog());
    EXPECT_TRUE(g.shownDialogs().empty());
}

// A done topic is refused as done even while the next one runs. Any topic other than the next is
// refused for its order, and so are lines that name no topic. Only the next topic with days left
// is refused as running.
TEST_F(Research, RefusalsInTheirOrderChangeNothing) {
    const std::string already = " You have already Researched this Topic!";
    const std::string order = " You must complete Brainstormage 1 Research before Brainstormage 2 and so on!";
    const std::string running = " You are already Researching this Topic!";
    struct Case {
        const char* what;
        int done, daysLeft;
        std::string line, answer;
    } cases[] = {
        {"a topic done", 1, -1, Topic(1), already},
        {"a topic done while the next runs", 1, 12, Topic(1), already},
        {"the topic before not done", 0, 0, Topic(2), order},
        {"the next topic while the one before runs", 0, 9, Topic(2), order},
        {"two ahead", 1, -1, Topic(3), order},
        {"the running topic", 1, 4, Topic(2), running},
        {"the hint shown without chips", 0, 0,
         " You have no 402 chips, use the Help 402xtcy pull-down menu for more information.", order},
        {"nothing", 0, 0, "", order},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Done(c.done);
        g.Flags(fl::ResearchDaysLeft) = static_cast<i16>(c.daysLeft);
        // A full copy of the flags, so any write by a refusal shows up.
        const auto before = g.Flags;
        Activate402(g, c.line);
        EXPECT_EQ(Messages(), Lines{Msg(c.answer)});
        EXPECT_EQ(g.Flags, before);
        EXPECT_TRUE(ui.sounds.empty());
    }
}

TEST_F(Research, CompletedAtTheDaysEndItsCountReachesNoughtThenTheReminder) {
    SetChips(chip::Xtcy402, 1);
    g.Flags(fl::Intelligence) = 2;
    // Intelligence 2 on topic 1 gives 15 − 10 = 5 days.
    Activate402(g, Topic(1));
    ASSERT_EQ(g.Flags(fl::ResearchDaysLeft), 5);
    Reset();
    for (int day = 1; day <= 4; ++day) DreamResearch(g);
    EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), 1);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.sounds.empty());

    // The fifth day takes the count from 1 to -1, not 0. It marks the topic done, plays a sound
    // that holds the game, and shows the completion dialog.
    DreamResearch(g);
    EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), -1);
    EXPECT_EQ(g.Flags(fl::ResearchDone), 1);
    EXPECT_EQ(g.Flags(fl::ResearchTopicDone), 999);
    EXPECT_EQ(g.Flags(fl::ResearchTopicDone + 1), 0);
    ASSERT_EQ(ui.sounds.size(), 1u);
    EXPECT_EQ(ui.sounds[0].file, "wikid.wav");
    EXPECT_TRUE(ui.sounds[0].wait);
    const ListDialogModel& d = Only();
    EXPECT_EQ(d.caption, "Research Complete");
    EXPECT_EQ(d.header, completed);
    EXPECT_EQ(d.lines, furtherTopics);

    // Nothing left to research with one chip: no reminder.
    Reset();
    // With one chip only topic 1 can be researched, so once it is done nothing reminds.
    DreamResearch(g);
    EXPECT_TRUE(ui.shown.empty());
    Reset();
    Activate402(g, Topic(1));
    EXPECT_EQ(Messages(), Lines{Msg(" You have already Researched this Topic!")});

    // A second chip: a reminder every day until the next topic is started, at once.
    SetChips(chip::Xtcy402, 2);
    for (int day = 1; day <= 2; ++day) {
        Reset();
        DreamResearch(g);
        EXPECT_EQ(Captions(), Lines{"Research Complete"});
        EXPECT_EQ(Only().header, reminder);
        EXPECT_EQ(Only().lines, furtherTopics);
        EXPECT_TRUE(ui.sounds.empty());
    }
    Activate402(g, Topic(2));
    // Topic 2 at intelligence 2 takes 30 − 10 = 20 days, and once it runs the reminders stop.
    EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), 20);
    Reset();
    DreamResearch(g);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(g.Flags(fl::ResearchDaysLeft), 19);
}

TEST_F(Research, NineTopicsDoneNeitherRemindNorCompleteAgain) {
    // More than nine chips: all nine topics done is all there is.
    SetChips(chip::Xtcy402, 12);
    Done(9);
    g.Flags(fl::ResearchDaysLeft) = -1;
    DreamResearch(g);
    EXPECT_TRUE(ui.shown.empty());

    // A count left running past the ninth topic marks nothing beyond the topics.
    g.Flags(fl::ResearchDaysLeft) = 1;
    // Read before the day's end, so the test can show that the flag past the ninth topic keeps its
    // value.
    const i16 beyond = g.Flags(fl::ResearchTopicDoneLast + 1);
    DreamResearch(g);
    EXPECT_EQ(g.Flags(fl::ResearchDone), 9);
    EXPECT_EQ(g.Flags(fl::ResearchTopicDoneLast + 1), beyond);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.sounds.empty());
}

// The ninth topic completes like any other: the count reaches 9, the last topic is marked, and the
// completion dialog is shown.
TEST_F(Research, TheNinthTopicCompletes) {
    SetChips(chip::Xtcy402, 9);
    Done(8);
    g.Flags(fl::ResearchDaysLeft) = 1;
    DreamResearch(g);
    EXPECT_EQ(g.Flags(fl::ResearchDone), 9);
    EXPECT_EQ(g.Flags(fl::ResearchTopicDoneLast), 999);
    EXPECT_EQ(Captions(), Lines{"Research Complete"});
}

}  // namespace
}  // namespace zorv::test

/*
 * Checks which panel keys are still on offer for a function key, for a newly added key and for a
 * chief button. The offered keys are joined into one line of legends and compared as text, so a
 * key that is dropped, added or moved shows up directly. What takes keys away here is the other
 * elements, the project's alarm sections and the other chief buttons.
 */
#include "core/model/edit/free_keys.h"

#include "core/model/element/register_element.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

CFunctionKeyElement Key(PanelKeyCode code)
{
    CFunctionKeyElement key;
    key.SetKey(code);
    return key;
}

std::string Legends(const std::vector<PanelKeyCode>& keys)
{
    std::string text;
    for (const PanelKeyCode key : keys)
        text.append(text.empty() ? "" : " ").append(KeyOf(key).legend);
    return text;
}

Project ProjectWithAlarm()
{
    Project project = SampleProject();
    project.m_alarmSections = {{.groupName = "M", .rows = {{"M0", "Fire"}}}};
    return project;
}

TEST(FreeKeys, AFunctionKeyIsOfferedWhatNothingElseOnItsScreenUses)
{
    // F1 is the examined key's own code and stays on offer, while LEFT belongs to another key and
    // is left out.
    ElementList elements{Key(PanelKeyCode::F1), Key(PanelKeyCode::Left), CRegisterElement()};
    const auto& key = *elements[0].As<CFunctionKeyElement>();
    EXPECT_EQ(Legends(FreeFunctionKeys(key, elements, SampleProject())),
              "RIGHT DOWN UP 0 1 2 3 4 5 6 7 8 9 F1 F2 F3 F4 SET ENT +/- CLR ESC ALM");

    // Once settable, the register takes SET, and the project's alarm section takes ALM.
    elements[2].As<CRegisterElement>()->SetSettable(true);
    EXPECT_EQ(Legends(FreeFunctionKeys(key, elements, ProjectWithAlarm())),
              "RIGHT DOWN UP 0 1 2 3 4 5 6 7 8 9 F1 F2 F3 F4 ENT +/- CLR ESC");
}

TEST(FreeKeys, AnAddedKeyGivesWayOnlyWhenItsOwnIsTakenAndAnotherIsLeft)
{
    const auto added = [](PanelKeyCode code, const ElementList& elements) {
        CFunctionKeyElement key = Key(code);
        TakeFreeKey(key, elements, SampleProject());
        return key.GetKey();
    };
    ElementList elements{Key(PanelKeyCode::Left), Key(PanelKeyCode::F1)};
    EXPECT_EQ(added(PanelKeyCode::F2, elements), PanelKeyCode::F2);
    // F1 and LEFT are both taken, so the first free key in the offered order is RIGHT.
    EXPECT_EQ(added(PanelKeyCode::F1, elements), PanelKeyCode::Right);

    // With no key left to move to, the added key keeps its code even though it is then a
    // duplicate.
    for (const PanelKey& key : PanelKeys())
        elements.emplace_back(Key(key.code));
    EXPECT_EQ(added(PanelKeyCode::F1, elements), PanelKeyCode::F1);
}

TEST(FreeKeys, AChiefButtonIsOfferedWhatNoOtherChiefButtonUses)
{
    EXPECT_EQ(Legends(FreeChiefKeys({}, SampleProject())),
              "F1 F2 F3 F4 0 1 2 3 4 5 6 7 8 9 LEFT RIGHT UP DOWN SET ENT CLR +/- ESC ALM");
    EXPECT_EQ(Legends(FreeChiefKeys({{PanelKeyCode::F1}, {PanelKeyCode::Esc}}, ProjectWithAlarm())),
              "F2 F3 F4 0 1 2 3 4 5 6 7 8 9 LEFT RIGHT UP DOWN SET ENT CLR +/-");
}

} // namespace
} // namespace pelmo::test

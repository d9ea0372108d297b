/*
 * Holds the drawn pose clips to what the rest of the game expects of them. A trigger leads to a
 * clip name and the name to a PoseClip, whose keys are sampled over time, posed onto the bones of
 * a built figure or converted into the platform's own clip type. The early tests look at the clips
 * alone, the later ones at their agreement with the character controllers and with the converted
 * form. Names are the link between these parts, so a renamed trigger, clip or bone has to change
 * on both sides.
 */
#include "art/AnimationClips.h"

#include <gtest/gtest.h>

#include "art/CharacterTemplates.h"
#include "art/ClipRegistration.h"
#include "platform/core/Engine.h"
#include "scenes/CharacterControllers.h"

using namespace art;

// The triggers the match, the intro, the celebrations and the shoot-out fire.
TEST(AnimationClips, EveryTriggerTheGameFiresPlaysAClip) {
    // Written out by hand, so a trigger newly fired by the game has to be added here to be
    // covered.
    const std::vector<std::string> fired{"idle",
                                         "run",
                                         "shoot",
                                         "pass",
                                         "tackle",
                                         "tackled",
                                         "suffering",
                                         "celebrate-2",
                                         "celebrate-3",
                                         "celebrate-4",
                                         "celebrate-5",
                                         "perfilado",
                                         "perfilado2",
                                         "perfilado3",
                                         "abaixado-direita",
                                         "abaixado-centro",
                                         "abaixado-esquerda",
                                         "levantar-taca",
                                         "levantar-taca-0",
                                         "levantar-taca-1",
                                         "levantar-taca-7",
                                         "lateral-idle",
                                         "lateral-cobra",
                                         "goalkeeper-idle",
                                         "goalkeeper-jump-right",
                                         "goalkeeper-jump-left",
                                         "goalkeeper-jump-up",
                                         "goalkeeper-flatten",
                                         "goalkeeper-defends",
                                         "goalkeeper-launch-ball"};
    for (const std::string& trigger : fired) {
        // The lookup has two steps that can fail separately: an unknown trigger gives an empty
        // name, and a name without a clip gives a null pointer. The second would otherwise crash
        // the checks that follow.
        const std::string_view clip = AnimationClips::ClipForTrigger(trigger);
        ASSERT_FALSE(clip.empty()) << trigger;
        const PoseClip* c = AnimationClips::Find(clip);
        ASSERT_NE(c, nullptr) << trigger << " -> " << clip;
        EXPECT_GT(c->length, 0.0f);
        EXPECT_FALSE(c->keys.empty());
    }
    EXPECT_TRUE(AnimationClips::ClipForTrigger("no-such-trigger").empty());
}

TEST(AnimationClips, ClipsTheLogicAsksForByNameHoldTheirFootballerBriefly) {
    // The names are spelled out instead of taken from the clip constants, so a change to their
    // text shows up here. The ASSERT also guards the dereferences below.
    for (const char* name : {"Chute", "Passe", "Pulo Direita", "Pulo Esquerda"})
        ASSERT_NE(AnimationClips::Find(name), nullptr) << name;
    // A shot or a pass holds its footballer for about half a second.
    EXPECT_NEAR(AnimationClips::Find("Chute")->length, 0.5f, 0.1f);
    EXPECT_NEAR(AnimationClips::Find("Passe")->length, 0.5f, 0.1f);
    EXPECT_FALSE(AnimationClips::Find("Chute")->loops);
}

TEST(AnimationClips, DivesGoToTheirOwnSide) {
    const PoseClip* right = AnimationClips::Find(clip::kDiveRight);
    const PoseClip* left = AnimationClips::Find(clip::kDiveLeft);
    const float end = right->length;
    // The figure's right is +x: the right dive ends displaced and rolled that way.
    EXPECT_GT(right->HipsOffset(end).x, 0.3f);
    EXPECT_LT(left->HipsOffset(end).x, -0.3f);
    // Turning the up vector by the hips' rotation shows how far the body has rolled: upright it
    // has x 0, lying on its side x near 1 or -1. Beyond 0.8 the body is within about 37 degrees of
    // flat.
    const platform::Vec3 upRight = right->Rotation(Bone::Hips, end) * platform::kUp;
    const platform::Vec3 upLeft = left->Rotation(Bone::Hips, end) * platform::kUp;
    EXPECT_GT(upRight.x, 0.8f);
    EXPECT_LT(upLeft.x, -0.8f);
}

TEST(AnimationClips, SamplingBlendsBetweenKeysAndLoopsWrap) {
    // The clip lasts 1 but its last key is at 0.5. As it loops, the second half blends back to the
    // first key, which is why 0.75 is again a halfway point.
    PoseClip c{"test",
               1.0f,
               true,
               {PoseKey{0.0f, {{Bone::Spine, {0, 0, 0}}}, {0, 0, 0}},
                PoseKey{0.5f, {{Bone::Spine, {40, 0, 0}}}, {0, 1, 0}}}};
    EXPECT_NEAR(platform::Angle(c.Rotation(Bone::Spine, 0.5f), platform::Euler(40, 0, 0)), 0.0f,
                0.1f);
    EXPECT_NEAR(c.HipsOffset(0.25f).y, 0.5f, 1e-4f);                   // halfway, eased
    EXPECT_NEAR(c.HipsOffset(0.75f).y, 0.5f, 1e-4f);                   // back towards the first key
    EXPECT_NEAR(c.HipsOffset(1.25f).y, c.HipsOffset(0.25f).y, 1e-5f);  // wraps round
    // Without looping there is no way back to the first key: any time after 0.5 gives the last
    // key's offset of 1.
    c.loops = false;
    EXPECT_NEAR(c.HipsOffset(3.0f).y, 1.0f, 1e-5f);  // holds its last pose
    // The keys move the spine alone, so another bone has to come out unrotated.
    EXPECT_NEAR(platform::Angle(c.Rotation(Bone::HandL, 0.3f), platform::Identity()), 0.0f, 1e-3f);
}

TEST(AnimationClips, ApplyPosesTheBonesOfABuiltFigure) {
    platform::Engine engine;
    engine.RegisterScene(0, "S", [](platform::Scene&) {});
    // The templates are built into a scene, so one must be loaded before engine.scene() is used;
    // an empty one is enough.
    engine.LoadScene(0);
    const auto materials = CharacterMaterials::Make();
    auto templates = CharacterTemplates::Build(*engine.scene(), materials);
    platform::SceneObject* figure = engine.scene()->Instantiate(*templates[4], nullptr);
    const PoseClip* jump = AnimationClips::Find(clip::kGoalkeeperJumpUp);
    jump->Apply(*figure, 0.4f);
    platform::SceneObject* hips = CharacterTemplates::FindBone(*figure, Bone::Hips);
    // The clip's offset is added to the hips' rest position, not put in its place. Without that
    // sum the figure would sink to its origin.
    EXPECT_NEAR(hips->localPosition().y, kBones[0].offset.y + jump->HipsOffset(0.4f).y, 1e-5f);
    // Arms above the head at the top of the jump.
    platform::SceneObject* hand = CharacterTemplates::FindBone(*figure, Bone::HandR);
    platform::SceneObject* head = CharacterTemplates::FindBone(*figure, Bone::Head);
    // position() is needed here in place of localPosition(): the arm is raised by turning the
    // bones above the hand, and local positions of bones with different parents cannot be
    // compared.
    EXPECT_GT(hand->position().y, head->position().y);
}

// Every clip a character controller plays is drawn by the art, and every trigger the art poses
// is one its controller answers, so no state shows a figure frozen at rest.
TEST(AnimationClips, ControllersAndClipsAgree) {
    std::string error;
    const auto controllers = football::CharacterControllers::Load(
        football::CharacterControllers::DefaultDirectory(), error);
    // Load reports failure through the error text, so it is checked before the controllers are
    // used.
    ASSERT_TRUE(error.empty()) << error;
    platform::ClipLibrary library;
    // The library starts empty and gets just the art's clips, so a state whose clip is found below
    // is one the art draws.
    RegisterAnimationClips(library);
    for (int t = 0; t < kCharacterTemplateCount; ++t) {
        const auto controller = controllers.ForTemplate(t);
        ASSERT_NE(controller, nullptr) << t;
        for (const auto& state : controller->states)
            EXPECT_NE(library.Find(state.clip), nullptr) << controller->name << ": " << state.clip;
    }
    for (const TriggerClip& tc : AnimationClips::Triggers()) {
        // The first ten letters of the trigger decide which controller must know it;
        // "goalkeeper-idle" goes to the keeper's. Shorter triggers such as "run" are fine, as
        // substr returns what there is. A keeper's trigger without this prefix would be looked up
        // in the outfield controller.
        const bool keeper = tc.trigger.substr(0, 10) == "goalkeeper";
        const auto& controller = keeper ? controllers.goalkeeper : controllers.outfield;
        EXPECT_TRUE(controller->HasTrigger(std::string(tc.trigger))) << tc.trigger;
    }
}

TEST(AnimationClips, RegisteredClipsKeepTheirPoses) {
    const PoseClip* shot = AnimationClips::Find(clip::kShot);
    const auto converted = ToAnimationClip(*shot);
    EXPECT_EQ(converted->name, "Chute");
    EXPECT_FLOAT_EQ(converted->length, shot->length);
    for (std::size_t i = 0; i < converted->tracks.size(); ++i) {
        const auto& track = converted->tracks[i];
        // Tracks carry their bone by name, so the index is found by comparing names. An unknown
        // name leaves bone at kBoneCount, and the ASSERT stops before that value is cast and
        // sampled.
        int bone = 0;
        while (bone < kBoneCount && BoneName(static_cast<Bone>(bone)) != track.bone) ++bone;
        ASSERT_LT(bone, kBoneCount) << track.bone;
        // The converted clip may blend a little differently from the original, so up to two
        // degrees are allowed at each of these times across the half-second shot.
        for (float t : {0.0f, 0.13f, 0.3f, 0.5f}) {
            const auto pose = converted->Sample(i, t);
            EXPECT_LT(platform::Angle(pose.rotation, shot->Rotation(static_cast<Bone>(bone), t)),
                      2.0f)
                << track.bone << " at " << t;
        }
    }
}

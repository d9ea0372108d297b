/*
 * Assembles one template tree for each kind of character: bone nodes from kBones, rigid parts hung
 * on them, and materials picked by LookOf. Build makes the meshes once, runs BuildFigure for each
 * kind and then hands the finished tree to the caller's hook. Within a figure the head is the
 * source for skin and the left boot the source for boot colour; the other skin parts and the right
 * boot are tied to them by MaterialMirror. The shirt number starts without a mesh and is filled in
 * later by SetShirtNumber, which finds its part by name.
 */
#include "art/CharacterTemplates.h"

#include <map>
#include <string>

#include "art/CharacterMeshes.h"
#include "art/CharacterRig.h"
#include "art/HairShapes.h"
#include "art/JerseyTexture.h"
#include "art/MaterialMirror.h"
#include "art/MeshBuilder.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/FigureBatch.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel3D.h"
#include "vocabulary/SceneLayers.h"

namespace art {

using platform::MaterialPtr;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {
// An index below kHairShapes; with any other value no hair style would be active.
constexpr int kDefaultHairStyle = 1;
// At rest the head joint is at 0.98 + 0.1 + 0.5 = 1.58 and the skull reaches 0.285 above it, to
// about 1.87, so the label has roughly 0.43 of clearance.
constexpr float kNameLabelHeight = 2.3f;
// At most this share of the picture's height: about 22 pixels of a 720-high window.
constexpr float kNameLabelMaxScreenShare = 0.03f;

// What sets one kind apart from another. The goalkeeper flag changes the geometry as well: long
// sleeves, cuffs and gloves take the place of bare arms.
struct Look {
    MaterialPtr kit, skin, eyes, hair, boots;
    bool goalkeeper = false;
};

Look LookOf(CharacterKind kind, const CharacterMaterials& m) {
    // Starts as the home outfield player, and each case changes just what differs, which is why
    // OutfieldHome is empty. GoalkeeperAway, for instance, ends with its own kit but keeps skin 2
    // and hair 0.
    Look look{m.homeKit[0], m.skins[2], m.eyes[0], m.hairs[0], m.boots[0], false};
    switch (kind) {
        case CharacterKind::MenuHome:
            look.skin = m.homeBody;
            look.hair = m.homeHair;
            break;
        case CharacterKind::MenuAway:
            look.kit = m.awayKit[0];
            look.skin = m.awayBody;
            look.hair = m.awayHair;
            break;
        case CharacterKind::OutfieldHome:
            break;
        case CharacterKind::OutfieldAway:
            look.kit = m.awayKit[0];
            break;
        case CharacterKind::GoalkeeperHome:
            look.kit = m.homeGoalkeeperKit;
            look.goalkeeper = true;
            break;
        case CharacterKind::GoalkeeperAway:
            look.kit = m.awayGoalkeeperKit;
            look.goalkeeper = true;
            break;
        case CharacterKind::Referee:
            look.kit = m.refereeKit;
            look.hair = m.hairs[1];
            break;
    }
    return look;
}

const char* TemplateName(CharacterKind kind) {
    switch (kind) {
        case CharacterKind::MenuHome:
            return "Menu Figure Home";
        case CharacterKind::MenuAway:
            return "Menu Figure Away";
        case CharacterKind::OutfieldHome:
            return "Footballer Home";
        case CharacterKind::OutfieldAway:
            return "Footballer Away";
        case CharacterKind::GoalkeeperHome:
            return "Goalkeeper Home";
        case CharacterKind::GoalkeeperAway:
            return "Goalkeeper Away";
        case CharacterKind::Referee:
            return "Referee";
    }
    // Reached only by a value outside the enumerators. Build casts plain integers, so this name
    // would show up if kCharacterTemplateCount outgrew the enum.
    return "Character";
}

// Gives the part an object of its own, so one bone can carry several. The layer is set even when
// it is 0, because a new child takes over its parent's.
MeshRenderer* AddPart(SceneObject& bone, std::string name, std::shared_ptr<platform::Mesh> mesh,
                      std::vector<MaterialPtr> materials, int layer = 0) {
    SceneObject* part = bone.CreateChild(std::move(name));
    part->SetLayer(layer);
    return part->AddComponent<MeshRenderer>(std::move(mesh), std::move(materials));
}

// Ties slot "to" of part to slot "from" of source. Both belong to the same figure, so neither
// outlives the other's tree.
void Mirror(MeshRenderer& part, MeshRenderer& source, std::size_t from, std::size_t to) {
    auto* mirror = part.object()->AddComponent<MaterialMirror>();
    mirror->source = &source;
    mirror->sourceSlot = from;
    mirror->targetSlot = to;
}

// Two quads on the back of the shirt sampling the digit cells of the kit texture.
std::shared_ptr<platform::Mesh> NumberMesh(int number) {
    MeshBuilder b;
    const std::string digits = std::to_string(number);
    // The digits span y from 0.08 to 0.27, inside the lower shirt tube, which ends at 0.3. Above
    // that the yoke slopes in and backZ would no longer fit.
    const float h = 0.19f, w = 0.09f, bottom = 0.08f;
    // The shirt's back face leans with the torso's taper: follow it just above the cloth.
    auto backZ = [](float y) {
        // Interpolates the torso's radius from 0.17 at y = -0.02 to 0.225 at y = 0.3, then applies
        // its flattening of 0.62. The factor 0.9239 is cos(22.5 degrees), the distance to a flat
        // side of an octagon relative to its corner. At y = 0.08 the radius is 0.187 and z is
        // -0.113; at 0.27 they are 0.220 and -0.132. The last 0.006 avoids flicker against the
        // cloth. These numbers repeat those in Torso and must change with them.
        const float r = 0.17f + (0.225f - 0.17f) * (y + 0.02f) / 0.32f;
        return -(0.62f * 0.9239f * r) - 0.006f;
    };
    // Centres the number on the spine: "7" runs from -0.045 to 0.045, and "10" from -0.09 to 0.09
    // with its digits meeting at 0.
    const float left = -0.5f * w * static_cast<float>(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        float u0, v0, u1, v1;
        JerseyTexture::DigitCell(digits[i] - '0', u0, v0, u1, v1);
        const float x0 = left + w * static_cast<float>(i), x1 = x0 + w;
        const float yb = bottom, yt = bottom + h;
        // Seen from behind (looking along +z) the first digit is on the left, at -x.
        b.Quad({x0, yt, backZ(yt)}, {x1, yt, backZ(yt)}, {x1, yb, backZ(yb)}, {x0, yb, backZ(yb)},
               {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
    }
    return b.Build("shirt-number-" + digits);
}

// The member initialisers do the building, so declaring one Meshes makes every part and hair
// shape.
struct Meshes {
    CharacterMeshes parts = CharacterMeshes::Make();
    std::array<std::shared_ptr<platform::Mesh>, kHairShapes> hair = HairShapes::Make();
};

SceneObject* BuildFigure(platform::Scene& scene, CharacterKind kind, const CharacterMaterials& m,
                         const Meshes& meshes) {
    const Look look = LookOf(kind, m);
    const CharacterMeshes& p = meshes.parts;
    SceneObject* root = scene.CreateTemplate(TemplateName(kind));
    auto* shadow = root->AddComponent<platform::BlobShadow>();
    shadow->radius = 0.55f;
    // Twenty-odd rigid parts, drawn as one mesh per material.
    root->AddComponent<platform::FigureBatch>();

    std::array<SceneObject*, kBoneCount> bones{};
    // One pass is enough because kBones lists each parent before its children. A bone placed ahead
    // of its parent would find a null pointer here.
    for (int i = 0; i < kBoneCount; ++i) {
        const BoneInfo& info = kBones[static_cast<std::size_t>(i)];
        SceneObject* parent = info.parent < 0 ? root : bones[static_cast<std::size_t>(info.parent)];
        bones[static_cast<std::size_t>(i)] = parent->CreateChild(std::string(info.name));
        bones[static_cast<std::size_t>(i)]->SetLocalPosition(info.offset);
    }
    auto bone = [&](Bone b) -> SceneObject& { return *bones[static_cast<std::size_t>(b)]; };

    // Created before the other parts because the two helpers below mirror its slot 0. The list
    // follows the head's submeshes: skin, eyes, then brows and mouth.
    MeshRenderer* body = AddPart(bone(Bone::Head), std::string(kBodyName), p.head,
                                 {look.skin, look.eyes, m.features}, football::layers::kBody);
    auto skinPart = [&](Bone b, const char* name, std::shared_ptr<platform::Mesh> mesh) {
        MeshRenderer* r = AddPart(bone(b), name, std::move(mesh), {look.skin});
        Mirror(*r, *body, 0, 0);
    };
    // Only the skin slot is mirrored. The kit material is itself shared by the figures of a side,
    // so dressing it reaches them all without a mirror.
    auto kitAndSkin = [&](Bone b, const char* name, std::shared_ptr<platform::Mesh> mesh) {
        MeshRenderer* r = AddPart(bone(b), name, std::move(mesh), {look.kit, look.skin});
        Mirror(*r, *body, 0, 1);
    };

    skinPart(Bone::Spine, "Neck", p.neck);
    AddPart(bone(Bone::Spine), "Shirt", p.torso, {look.kit});
    // Uses the kit material because the digits are painted in the kit texture, so the number
    // changes along with the kit.
    AddPart(bone(Bone::Spine), std::string(kShirtNumberName), nullptr, {look.kit},
            football::layers::kShirtNumber);
    AddPart(bone(Bone::Hips), "Shorts", p.shorts, {look.kit});
    for (auto [upper, lower, hand] : {std::tuple{Bone::UpperArmL, Bone::LowerArmL, Bone::HandL},
                                      std::tuple{Bone::UpperArmR, Bone::LowerArmR, Bone::HandR}}) {
        // A goalkeeper's arms are fully covered, so they have no skin parts to mirror.
        if (look.goalkeeper) {
            AddPart(bone(upper), "Sleeve", p.longSleeve, {look.kit});
            AddPart(bone(lower), "Cuff", p.cuff, {look.kit});
            AddPart(bone(hand), "Glove", p.glove, {m.gloves});
        } else {
            AddPart(bone(upper), "Sleeve", p.sleeve, {look.kit});
            skinPart(upper, "Arm", p.upperArm);
            skinPart(lower, "Forearm", p.forearm);
            skinPart(hand, "Hand", p.hand);
        }
    }
    kitAndSkin(Bone::UpperLegL, "Thigh", p.thigh);
    kitAndSkin(Bone::UpperLegR, "Thigh", p.thigh);
    kitAndSkin(Bone::LowerLegL, "Shin", p.shin);
    kitAndSkin(Bone::LowerLegR, "Shin", p.shin);
    // Only the left boot carries the boots layer, which keeps that layer to one part per figure;
    // the right boot follows its slot 0. Slot 1 stays null until the sole material is set below.
    MeshRenderer* boots = AddPart(bone(Bone::FootL), std::string(kBootsName), p.boot,
                                  {look.boots, nullptr}, football::layers::kBoots);
    MeshRenderer* rightBoot = AddPart(bone(Bone::FootR), "Boot.R", p.boot, {look.boots, nullptr});
    Mirror(*rightBoot, *boots, 0, 0);
    // The sole keeps its vertex colours under a neutral material.
    auto sole = platform::Material::Create("sole");
    // Works on a copy of the list so that slot 0 is kept. Both boots need this, since the mirror
    // covers slot 0 alone.
    for (MeshRenderer* r : {boots, rightBoot}) {
        auto list = r->materials();
        list[1] = sole;
        r->SetMaterials(std::move(list));
    }

    SceneObject* hairParent = bone(Bone::Head).CreateChild(std::string(kHairParentName));
    hairParent->SetLayer(football::layers::kHair);
    for (int i = 0; i < kHairShapes; ++i) {
        SceneObject* style = hairParent->CreateChild("Hair" + std::to_string(i));
        style->SetLayer(0);  // children take their parent's layer; only the parent is 23
        style->AddComponent<MeshRenderer>(meshes.hair[static_cast<std::size_t>(i)],
                                          std::vector<MaterialPtr>{look.hair});
        style->SetActive(i == kDefaultHairStyle);
    }

    // Between the palms when the arms hold the ball up or out in front.
    SceneObject* hold = bone(Bone::HandR).CreateChild(std::string(kBallHoldName));
    hold->SetLayer(football::layers::kBallHolder);
    // The right hand is on the +x side, so the negative x leads from it towards the left hand.
    hold->SetLocalPosition({-0.13f, -0.1f, 0.06f});

    SceneObject* label = root->CreateChild(std::string(kNameLabelName));
    label->SetLocalPosition({0.0f, kNameLabelHeight, 0.0f});
    // Readable in the wide view, and no banner across the picture in a close-up.
    label->AddComponent<platform::TextLabel3D>()->maxScreenShare = kNameLabelMaxScreenShare;
    return root;
}
}  // namespace

std::array<SceneObject*, kCharacterTemplateCount> CharacterTemplates::Build(
    platform::Scene& scene, const CharacterMaterials& materials, const Finish& finish) {
    // Can go when Build returns, because the renderers hold the meshes through shared pointers.
    const Meshes meshes;
    std::array<SceneObject*, kCharacterTemplateCount> out{};
    for (int i = 0; i < kCharacterTemplateCount; ++i) {
        const auto kind = static_cast<CharacterKind>(i);
        out[static_cast<std::size_t>(i)] = BuildFigure(scene, kind, materials, meshes);
        // The default hook is empty, and calling an empty std::function throws.
        if (finish) finish(*out[static_cast<std::size_t>(i)], kind);
    }
    return out;
}

// The search goes by name alone, so no part of a figure may be named like a bone.
SceneObject* CharacterTemplates::FindBone(const SceneObject& model, Bone bone) {
    return model.FindChild(std::string(BoneName(bone)));
}

void CharacterTemplates::SetShirtNumber(SceneObject& model, int number) {
    // Weak, so no mesh (and no GPU copy) outlives the scenes that draw it.
    static std::map<int, std::weak_ptr<platform::Mesh>> cache;
    SceneObject* decal = model.FindChild(std::string(kShirtNumberName));
    auto* renderer = decal ? decal->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
        platform::DebugLog("art: " + model.name() + " has no shirt number to set");
        return;
    }
    // Clearing the mesh takes away a number set earlier. The limits also keep the cache to 99
    // entries and the mesh to two digits.
    if (number < 1 || number > 99) {
        renderer->mesh = nullptr;
        return;
    }
    // A number never built and one whose mesh has expired both give null here, so a single test
    // covers both.
    std::shared_ptr<platform::Mesh> mesh = cache[number].lock();
    if (!mesh) {
        mesh = NumberMesh(number);
        cache[number] = mesh;
    }
    renderer->mesh = mesh;
}

}  // namespace art

#include "scenes/TeamArtwork.h"

#include "art/CrestImage.h"
#include "art/JerseyTexture.h"

namespace football {

namespace {
art::Colour ToArt(const ColourRgb& c) {
    return art::Colour::Rgb(c.r, c.g, c.b);
}
constexpr int kChestCrestSize = 26;
}  // namespace

art::CrestDescription TeamArtwork::Crest(const TeamRecord& team) {
    art::CrestDescription d;
    d.shape = art::ParseCrestShape(team.crest.shape).value_or(art::CrestShape::Shield);
    d.symbol = art::ParseCrestSymbol(team.crest.symbol);
    d.initials = team.crest.initials;
    d.primary = ToArt(team.crest.primary);
    d.secondary = ToArt(team.crest.secondary);
    d.accent = ToArt(team.crest.accent);
    return d;
}

art::KitDescription TeamArtwork::Kit(const KitDescription& kit) {
    art::KitDescription d;
    d.pattern = art::ParseKitPattern(kit.pattern).value_or(art::KitPattern::Plain);
    d.shirt = ToArt(kit.shirt);
    d.secondary = ToArt(kit.shirtTrim);
    d.shorts = ToArt(kit.shorts);
    d.socks = ToArt(kit.socks);
    d.number = ToArt(kit.number);
    return d;
}

TeamArtwork TeamArtwork::Make(const TeamRecord& team) {
    const art::CrestDescription crest = Crest(team);
    const art::Image chest = art::CrestImage::Generate(crest, kChestCrestSize);
    TeamArtwork out;
    out.logo = art::CrestImage::Generate(crest, kLogoSize).ToTexture(team.TeamName + " logo");
    out.homeJersey =
        art::JerseyTexture::Generate(Kit(team.homeKit), &chest).ToTexture(team.TeamName + " home");
    out.awayJersey =
        art::JerseyTexture::Generate(Kit(team.awayKit), &chest).ToTexture(team.TeamName + " away");
    return out;
}

}  // namespace football

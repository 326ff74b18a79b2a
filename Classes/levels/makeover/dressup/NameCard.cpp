/*
 * Builds the whole card in its constructor: a frame sprite at the centre of the window, with the
 * labels added as children of the frame so that they move and scale with it.
 */
#include "levels/makeover/dressup/NameCard.h"

#include "shell/Language.h"

namespace mira {

NameCard::NameCard(const std::tm& date) {
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024
    // and 1.
    const int year = date.tm_year + 1900;
    const int month = date.tm_mon + 1;
    logDebug("year------->%04d", year);
    logDebug("month------->%02d", month);
    logDebug("day------->%02d", date.tm_mday);

    const Ref<Sprite> Photo_Frame = createSprite(this, "DV_frame.png", kWindowCentre);
    const auto write = [&](const std::string& text, float size, Vec2 position) {
        const Ref<Label> label = Photo_Frame->addChild(make<Label>(text, kFont, size));
        label->setAlignment(Align::Left);
        label->setPosition(position);
        return label;
    };
    write(JovMultiLanguageString("Name"), 40, {95, 100});
    write("Mira", 40, {220, 100});
    write(JovMultiLanguageString("Date"), 40, {80, 50});
    write(formatText("%04d-%02d-%02d", year, month, date.tm_mday), 35, {300, -30})->setDimensions({300, 200});
}

}  // namespace mira

#include "ui/layout.h"

#include <QWidget>

namespace {

int Pixels(int twips)
{
    return qRound(twips / 15.0);
}

} // namespace

QSize ClientSize(const places::Form& form)
{
    return {Pixels(form.width), Pixels(form.height)};
}

QRect PlaceOf(const QWidget* client, const places::Form& form, std::string_view name)
{
    const auto direction = client->layoutDirection() == Qt::RightToLeft ? places::Direction::RightToLeft
                                                                         : places::Direction::LeftToRight;
    const places::Place place = places::PlaceOf(form, name, direction);
    return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

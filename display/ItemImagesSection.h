#pragma once

#include <QString>

class CPhotographs;

// The images section of the item form: each photograph that can be read, in
// list order and fitted into 175 x 265 pixels, under its number in the list
// and its title. A photograph whose file is missing or unreadable is left
// out, and the others keep their numbers.
QString BuildImagesSection(const CPhotographs& photos);

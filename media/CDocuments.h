#pragma once

#include "media/CDocument.h"
#include "media/MediaFiles.h"

using CDocuments = MediaFiles<CDocument>;

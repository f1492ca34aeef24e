#pragma once
// Fixed texts of the UI presentation kit, one header per room under one namespace (ui_texts): addresses,
// names, resource paths and log texts. Log texts are written with {} holes for FormatText.
#include "ui/animators/AnimatorsTexts.h"
#include "ui/board/BoardTexts.h"
#include "ui/collection/CollectionTexts.h"
#include "ui/effects/EffectsTexts.h"
#include "ui/helpers/HelpersTexts.h"
#include "ui/images/ImagesTexts.h"
#include "ui/lists/ListsTexts.h"
#include "ui/panels/PanelsTexts.h"
#include "ui/popups/PopupsTexts.h"
#include "ui/records/RecordsTexts.h"
#include "ui/rewards/RewardsTexts.h"
#include "ui/room/RoomTexts.h"
#include "ui/rows/RowsTexts.h"
#include "ui/scene/SceneTexts.h"
#include "ui/sprites/SpritesTexts.h"
#include "ui/timers/TimersTexts.h"

/*
 * Start reads MaPref once; a preference never saved counts as 0, meaning off.
 */
#include "ui/widgets/UItoggleImmediat.h"

#include "foundation/SolidPlayerPrefs.h"
#include "platform/ui/Toggle.h"

namespace norvane {

void UItoggleImmediat::Start() {
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->SetIsOn(SolidPlayerPrefs::GetInt(MaPref, 0) == 1);
}

}  // namespace norvane

/*
 * Keeps one shared reader, null until installed; a later install replaces it without deleting it.
 */
#include "components/EditScreenReader.h"

namespace platform {

EditScreenReader* EditScreenReader::installed_ = nullptr;

void EditScreenReader::install(EditScreenReader* reader)
{
    installed_ = reader;
}

EditScreenReader* EditScreenReader::installed()
{
    return installed_;
}

} // namespace platform

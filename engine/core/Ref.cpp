/*
 * Counts one owner out; the last to go deletes the object through its virtual destructor.
 */
#include "engine/core/Ref.h"

namespace engine {

void Object::release() const {
    if (--owners_ == 0) delete this;
}

}  // namespace engine

/*
 * Makes a texture name whose deleter goes with it, and sets its sampling state.
 */
#include "engine/render/GlName.h"

#include <GLES2/gl2.h>

namespace engine {

GlName GlName::newTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default filter expects mipmaps, and OpenGL ES 2.0 needs clamping for sizes that aren't
    // powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return {id, [](unsigned doomed) { glDeleteTextures(1, &doomed); }};
}

}  // namespace engine

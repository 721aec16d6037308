/* Marks the functions that libvexoext.so exports; everything else in the library stays hidden. */
#ifndef VEXOEXT_EXPORT_H
#define VEXOEXT_EXPORT_H

#if defined(VEXOEXT_BUILDING)
#define VEXOEXT_API __attribute__((visibility("default")))
#else
#define VEXOEXT_API
#endif

/* The exports never throw; C++ callers may rely on that. */
#ifdef __cplusplus
#define VEXOEXT_NOEXCEPT noexcept
#else
#define VEXOEXT_NOEXCEPT
#endif

#endif

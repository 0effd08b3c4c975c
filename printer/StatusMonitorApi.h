#pragma once
/* The three functions of the outside status-monitor library that a driver port loads by name.
 * Integers are 32-bit; negative results are failures. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* type 2: open by printer name. Returns a handle, negative on failure. */
typedef int32_t (*BiOpenMonPrinterFn)(int32_t type, const char* printerName);
typedef int32_t (*BiCloseMonPrinterFn)(int32_t handle);
/* Writes writeLength bytes (none when 0), then reads up to *replyLength bytes (none when 0)
 * within timeoutMs; with stopAtZero the reply ends at its first zero byte. *replyLength
 * receives the count read. */
typedef int32_t (*BiDirectIOExFn)(int32_t handle, uint32_t writeLength, const uint8_t* writeData,
                                  uint32_t* replyLength, uint8_t* reply, uint32_t timeoutMs,
                                  int32_t stopAtZero, int32_t option);

#define VRN_STM_OPEN_BY_NAME 2
#define VRN_STM_TIMEOUT_MS 3000
#define VRN_STM_OPTION 1

#ifdef __cplusplus
}
#endif

#pragma once

// The two interfaces of the program. Where launch rules differ between them,
// the shared launch helpers take the device they serve.
enum class DeviceFamily { Phone, Tablet };

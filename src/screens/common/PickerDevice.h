#pragma once

// Which twin a picker is: the phone's or the tablet's. The twins share their
// rules; where the rules differ, they ask this.
enum class PickerDevice { Phone, Tablet };

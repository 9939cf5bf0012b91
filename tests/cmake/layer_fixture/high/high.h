// The upper layer of the fixture.
#pragma once

int High();

// The translation unit the test programs' shared precompiled header (GoogleTest, GoogleMock) is
// built with; it holds nothing of its own.

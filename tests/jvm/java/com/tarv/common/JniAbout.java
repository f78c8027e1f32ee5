package com.tarv.common;

/** An application that has no instance yet. */
final class JniAbout {
    static JniAbout getInstance() { return null; }
}

// Calls into the Java object that shows banner advertisements.
#pragma once

void jni_creaeAD();
void jni_removeAD();
void jni_resetAD();

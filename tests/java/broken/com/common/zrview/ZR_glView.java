package com.common.zrview;

/** A GL view class without the multi-touch switch. */
public class ZR_glView {}

-- Room blocks of the group and banquet events (the events are FA010MS).
CREATE TABLE IF NOT EXISTS FA011MS (
    EVENT_NO          VARCHAR(10)   NOT NULL,
    KEY_SEQ           INTEGER       NOT NULL,
    UPJANG_CODE       VARCHAR(4),
    ROOM_TYPE         VARCHAR(4),
    CHECKIN_DATE      VARCHAR(8),
    NIGHTS            INTEGER,
    ROOM_CNT          INTEGER,
    SALE_AMT          BIGINT,
    SALE_AMT_WEEKEND  BIGINT,
    STATUS_CODE       VARCHAR(1),
    RSV_NO            VARCHAR(10),
    U_DATE            VARCHAR(19),
    PRIMARY KEY (EVENT_NO, KEY_SEQ)
);

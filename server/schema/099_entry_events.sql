-- Tee-time blocks of the group and banquet events (the events are FA010MS,
-- their room blocks FA011MS). The entry screen turns a row into a golf
-- reservation; RSV_NO is empty until then.
CREATE TABLE IF NOT EXISTS FA014MS (
    EVENT_NO      VARCHAR(10)   NOT NULL,
    KEY_SEQ       INTEGER       NOT NULL,
    COME_DATE     VARCHAR(8),
    COME_TIME     VARCHAR(4),
    COURSE_CODE   VARCHAR(2),
    CHARGE_GUBUN  VARCHAR(3),
    RATE_GUBUN    VARCHAR(3),
    GREEN_FEE     BIGINT        DEFAULT 0,
    PERSON_CNT    INTEGER       DEFAULT 4,
    STATUS_CODE   VARCHAR(1),
    RSV_NO        VARCHAR(10),
    U_EMP_NO      VARCHAR(10),
    U_DATE        VARCHAR(19),
    PRIMARY KEY (EVENT_NO, KEY_SEQ)
);

-- Group and banquet events and their room blocks (the reservation entry may
-- create these first; the lists read only the columns below).
CREATE TABLE IF NOT EXISTS FA010MS (
    EVENT_NO       VARCHAR(10)   NOT NULL PRIMARY KEY,
    MEMBER_NO      VARCHAR(10),
    EVENT_NAME     VARCHAR(100),
    DATE_FROM      VARCHAR(8),
    DATE_TO        VARCHAR(8),
    ACCEPT_DATE    VARCHAR(8),
    CONFIRM_DATE   VARCHAR(8),
    CANCEL_DATE    VARCHAR(8),
    CUST_EMP_NAME  VARCHAR(30),
    REMARKS        VARCHAR(2000)
);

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

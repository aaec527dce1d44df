-- Messaging database (link SMS): the agent's number counters and the
-- message templates; the LMS agent's log (link LMS); and, in the main
-- database, the saved recipient queries and the staff tables the
-- messaging screens read.

-- Counters of the messaging database: 'SC_SEQUENCE' numbers SC_TRAN rows,
-- 'S_MSG_ID' numbers MSG_BOX templates. Taken by updating the row in
-- place, so two workstations never get the same number.
CREATE TABLE SMS.SC_SEQUENCE (
    SEQ_NAME  VARCHAR(30)  NOT NULL PRIMARY KEY,
    LAST_NO   BIGINT       NOT NULL
);
INSERT INTO SMS.SC_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('SC_SEQUENCE', 0);
INSERT INTO SMS.SC_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('S_MSG_ID', 0);

CREATE TABLE SMS.MSG_BOX (
    MSG_ID    BIGINT        NOT NULL PRIMARY KEY,
    MSG_TYPE  VARCHAR(3)    NOT NULL,
    MSG_BODY  VARCHAR(400)
);

-- The LMS agent's log; REPMSG_RECVTM is the time the carrier's report came
-- in, "yyyy-mm-dd hh:mm:ss".
CREATE TABLE LMS.SMSQ_SEND_LOG (
    MSG_SEQ        BIGINT         NOT NULL PRIMARY KEY,
    REPMSG_RECVTM  VARCHAR(19),
    STATUS_CODE    VARCHAR(4),
    MSG_CONTENTS   VARCHAR(4000),
    DEST_NO        VARCHAR(20)    NOT NULL,
    APP_ETC1       VARCHAR(160),
    APP_ETC2       VARCHAR(160),
    APP_ETC3       VARCHAR(160),
    APP_ETC4       VARCHAR(160)
);

-- Saved recipient queries of the bulk sender.
CREATE TABLE CY090MS (
    Q_CODE     VARCHAR(4)     NOT NULL PRIMARY KEY,
    CODE_NAME  VARCHAR(30),
    QRY        VARCHAR(1000),
    REMARKS    VARCHAR(200),
    USE_YN     VARCHAR(1)     DEFAULT 'Y' NOT NULL,
    U_EMP_NO   VARCHAR(10),
    U_DATE     VARCHAR(19),
    U_IP       VARCHAR(15)
);

-- Staff: office staff and field staff, with the department they belong to.
CREATE TABLE QA010MS (
    EMP_NO             VARCHAR(10)  NOT NULL PRIMARY KEY,
    EMP_AFF_DEPT_CODE  VARCHAR(10),
    EMP_STAY_CODE      VARCHAR(2),
    EMP_DUTY_CODE      VARCHAR(10)
);
CREATE TABLE QG010MS (
    LAB_NO     VARCHAR(10)  NOT NULL PRIMARY KEY,
    LAB_NAME   VARCHAR(30),
    WORK_AREA  VARCHAR(10)
);
-- Department entries with their validity period (yyyymmdd).
CREATE TABLE QA160MS_DATE (
    DEPT_CODE  VARCHAR(10)  NOT NULL,
    BGN_DATE   VARCHAR(8)   NOT NULL,
    END_DATE   VARCHAR(8)   NOT NULL,
    PRIMARY KEY (DEPT_CODE, BGN_DATE)
);
